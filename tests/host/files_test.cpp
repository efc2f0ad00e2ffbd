// Files replaced through a temporary: contents, links and folders at the
// name, and nothing left beside it, flushed or not.
#include "host/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ReplaceFile, ReplacesLinksAndFilesAndLeavesNothingBeside) {
    for (host::Flush flush : {host::Flush::Durable, host::Flush::AtomicOnly}) {
        SCOPED_TRACE(flush == host::Flush::Durable ? "durable" : "atomic only");
        const fs::path dir =
            fs::path(::testing::TempDir()) /
            ("replace_" + std::to_string(getpid()) + "_" + std::to_string(static_cast<int>(flush)));
        fs::remove_all(dir);
        fs::create_directories(dir / "folder");
        const fs::path target = dir / "target", name = dir / "name";
        std::ofstream(target) << "keep";
        fs::create_symlink(target, name);
        std::string error;
        ASSERT_TRUE(host::replace_file(name.string(), "new", 3, &error, flush)) << error;
        EXPECT_FALSE(fs::is_symlink(name));
        EXPECT_EQ(contents(name), "new");
        EXPECT_EQ(contents(target), "keep");  // the link was replaced, not followed
        ASSERT_TRUE(host::replace_file(name.string(), "again", 5, &error, flush)) << error;
        EXPECT_EQ(contents(name), "again");
        EXPECT_FALSE(host::replace_file((dir / "folder").string(), "x", 1, &error, flush));
        EXPECT_FALSE(error.empty());
        int entries = 0;
        for (const auto& e : fs::directory_iterator(dir)) entries += !e.path().empty();
        EXPECT_EQ(entries, 3);  // folder, target, name: no temporary left
        fs::remove_all(dir);
    }
}

}  // namespace
