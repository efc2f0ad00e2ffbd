"""Tools over a results folder: summary, table, comparison, report, checks."""
