"""The rows bench (GDI) and tallix (GPI) measure with the same work."""


def html_table(rows_by_program):
    return ""


def lines(rows_by_program):
    return []
