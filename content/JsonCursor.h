#pragma once
// Strict reading of one data file: every access knows its JSON path, and anything missing or of the wrong
// type throws a ContentError naming the file, the path and the value found.
#include <string>
#include <vector>

#include "content/ContentError.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"

class JsonCursor {
public:
    JsonCursor(const Json& value, std::string file, std::string path = "")
        : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

    // Parses a whole file; a syntax error names the line, column and the text there.
    static Json ReadFile(const std::string& fullPath, const std::string& fileName);

    JsonCursor operator[](const char* key) const;  // a required member
    bool Has(const char* key) const;
    std::vector<JsonCursor> Elements() const;  // a required array
    std::string String() const;
    std::string NonEmptyString() const;
    int Int() const;
    float Float() const;
    bool Bool() const;
    Color HexColor() const;  // "#RRGGBB"

    [[noreturn]] void Fail(const std::string& problem) const;
    const std::string& Path() const { return path_; }
    const Json& Value() const { return *value_; }

private:
    const Json* value_;
    std::string file_, path_;
};
