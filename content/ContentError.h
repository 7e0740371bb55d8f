#pragma once
// A data file that cannot be used: names the file, the JSON path inside it and the bad value (an
// excerpt of it: JsonCursor::Fail).
#include <stdexcept>
#include <string>

class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& path, const std::string& value,
                 const std::string& problem)
        : std::runtime_error(file + ": " + (path.empty() ? "/" : path) + ": " + problem +
                             (value.empty() ? "" : " (" + value + ")")),
          File(file),
          Path(path),
          Value(value) {}
    std::string File, Path, Value;
};
