#pragma once

#include <string>
#include <vector>

// Every row of a query on the database file, opened read-only, each as its columns' text (a null
// column as ""); none when the file or the query cannot be read.
std::vector<std::vector<std::string>> query(const std::string& path, const std::string& sql);
