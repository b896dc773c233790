#pragma once

#include "script/runner.h"
#include "support/images.h"
#include "support/printers.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

#include <filesystem>

/// A user who also writes scripts.
class Script_user : public Test_user {
public:
    using Test_user::Test_user;

    /// Returns when the script has ended, or waits for the user.
    Script_user& run_file(const std::string& path)
    {
        run([path] { Run_script_file(path); });
        return *this;
    }

    Script_user& run_script(const std::string& source)
    {
        Write_text(directory() / "test.lua", source);
        return run_file(directory() / "test.lua");
    }

    /// Runs the body of a function. What it returns, or else its error, becomes the `answer` once it has ended.
    Script_user& ask(const std::string& body)
    {
        std::filesystem::remove(directory() / "answer");
        return run_script("local results = {pcall(function() " + body + R"( end)}
            for i = 2, #results do results[i] = tostring(results[i]):gsub('^.*test%.lua:1: ', '') end
            io.open('answer', 'w'):write(table.concat(results, ' ', 2)))");
    }

    std::string answer() const { return Read_text(directory() / "answer"); }

    /// Gives the picture these pixels, one digit each, as an undo step of its own.
    void draw(const Rows& rows)
    {
        std::string source = "setpicturesize(" + std::to_string(rows[0].size()) + ", " + std::to_string(rows.size()) +
                             ") for y, row in ipairs{";
        for (const std::string& row : rows) source += "'" + row + "', ";
        run_script(source + "} do for x = 1, #row do putpicturepixel(x - 1, y - 1, row:sub(x, x)) end end");
    }

    Rows rows() const { return Rows_of(picture().view()); }
};
