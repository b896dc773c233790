#pragma once

#include "files/format.h"

#include <span>
#include <string_view>

/// What a file holds besides, or instead of, one layer of pixels with their palette.
struct Format_traits {
    bool palette_only = false;
    bool comment = false;
    bool layers = false;
};

struct File_format_entry {
    File_format id;
    std::string_view label;  ///< In the file selector.
    Format_test* test;       ///< Null, like the next two, for what the format cannot do.
    Format_loader* load;
    Format_saver* save;
    Format_traits holds;
    std::string_view default_extension;
    std::string_view extensions;                      ///< Separated by ';'. "*" matches every file.
    Format_save_preparation* prepare_save = nullptr;  ///< For the few savers that need it.
};

/// In the order of the file selector's list, which is not that of the ids.
extern const std::span<const File_format_entry> File_formats;

/// These rows only choose which files the selector lists.
constexpr bool Is_filter(File_format format)
{
    return format == File_format::All_pictures || format == File_format::All_files;
}

/// An unknown id gives the row of GIF.
const File_format_entry& Find_file_format(File_format id);

struct Detected_format {
    File_format id = File_format::Misc;
    Match match = Match::No;
};

/// Runs the tests. Among equally sure ones `preferred` wins, or else the lowest id.
Detected_format Detect_file_format(File_reader& file, File_format preferred);
