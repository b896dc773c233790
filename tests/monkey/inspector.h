#pragma once

#include "core/picture/page.h"
#include "support/test_user.h"

#include <map>
#include <memory>

/// Whether the program waits in its main loop, with no gesture or script under way.
bool Program_is_idle();

// What must hold whatever the user has done. A check that fails throws `std::runtime_error`.

/// Writes both settings files and reads them again.
void Check_that_settings_come_back();

class Inspector {
public:
    explicit Inspector(Test_user& user) : user_(user) {}

    void check_display() const;

    /// For a program that is idle. It redraws the screen.
    void check_picture_and_screen();

    /// Every change of a picture takes an undo step first, so the layers of an idle program never change again.
    /// This checks the two current pages, or else all of them.
    void check_history(bool all_pages);

private:
    void check_layers_of(const Picture_page& page);

    Test_user& user_;
    std::map<std::weak_ptr<Layer_buffer>, std::size_t, std::owner_less<>> fingerprints_;
};
