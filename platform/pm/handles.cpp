/*
 * Keeps one static handle table, built on the first call.
 */
#include "handles.h"

namespace pm {

HandleTable& handles() {
    static HandleTable table;
    return table;
}

}  // namespace pm
