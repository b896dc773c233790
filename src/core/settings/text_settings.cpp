/*
 * Reads and saves the settings in one forward pass over a text file, driven by two ordered tables
 * of keys, the mandatory ones before the optional ones. Reading seeks the line of each key in
 * turn, parses its value and hands it to the key's field; saving copies the template in the same
 * order and puts the values in. Neither pass turns back, so the tables must list the keys in the
 * order of their lines in the file.
 */
#include "core/settings/text_settings.h"

#include "core/io/binary_file.h"
#include "core/io/file_replacement.h"
#include "core/io/paths.h"
#include "core/settings/ini_keys.h"

namespace {

constexpr const char* Settings_name = "qorl.ini";
constexpr const char* Template_name = "qorldef.ini";

// Finding a line and taking its value must use the same choice, so both ask here. Only a text
// field can keep what looks like a comment.
Ini_comments Comments_of(const Ini_key& key)
{
    const auto* const text = std::get_if<Ini_text_field>(&key.field);
    return text ? text->comments : Ini_comments::Cut;
}

/// Reads on to the line of a key, and never back: after a missing key, all the others are missing too.
std::optional<std::string> INI_seek_line(std::FILE* file, const Ini_key& key)
{
    while (std::optional<std::string> line = INI_read_line(file)) {
        ++Line_number_in_INI_file;
        if (INI_line_names(*line, key.name, Comments_of(key))) return line;
    }
    return std::nullopt;
}

// An optional key may be absent, but a refused value fails the whole reading, whichever table the
// key is in.
enum class Outcome {
    Accepted,
    Absent,  ///< Or malformed.
    Refused,
};

Outcome Read_key(std::FILE* file, const Ini_key& key, Config_record& config)
{
    // A `prepare` that returns false skips the key before any line is read, so the next key is
    // sought from the same place.
    if (key.prepare && !key.prepare(config)) return Outcome::Accepted;
    const std::optional<std::string> line = INI_seek_line(file, key);
    if (!line) return Outcome::Absent;

    const std::string value = INI_value_of(*line, Comments_of(key));
    if (const auto* const text = std::get_if<Ini_text_field>(&key.field)) text->set(config, value);
    if (const auto* const numbers = std::get_if<Ini_numbers_field>(&key.field)) {
        const Ini_numbers parsed = INI_parse_values(value);
        // Tested before the count, so that a number beyond 32 bits is an error even for an
        // optional key, where a wrong count is let pass.
        if (parsed.too_long) return Outcome::Refused;
        // "1,2" for a field of one number gives two values and counts as absent. Malformed text
        // gives none and ends here too.
        if (parsed.values.size() != numbers->get(config).size()) return Outcome::Absent;
        if (!numbers->set(config, parsed.values)) return Outcome::Refused;
    }
    return Outcome::Accepted;
}

void Give_default_value(const Ini_key& key, Config_record& config)
{
    const Config_record fresh;
    if (const auto* const text = std::get_if<Ini_text_field>(&key.field)) text->set(config, text->get(fresh));
    if (const auto* const numbers = std::get_if<Ini_numbers_field>(&key.field)) {
        numbers->set(config, numbers->get(fresh));
    }
}

void Put_line(std::FILE* output, std::string_view line)
{
    // The line still carries its own line end, so none is added.
    Put_file_bytes(output, line.data(), line.size());
}

/// Copies the template up to and including the line of a key, which gets its value from the record.
bool Write_key(std::FILE* model, std::FILE* output, const Ini_key& key, const Config_record& config)
{
    const auto* const numbers = std::get_if<Ini_numbers_field>(&key.field);
    const auto* const text = std::get_if<Ini_text_field>(&key.field);

    std::optional<std::string> line;
    while ((line = INI_read_line(model)) && !INI_line_names(*line, key.name, Comments_of(key))) Put_line(output, *line);
    // The template ended before the key. Its remaining lines are already in the output, which the
    // caller then abandons.
    if (!line) {
        if (numbers) Trace("END OF FILE");
        return false;
    }
    // The two calls below need a '=' to know where the value begins. A key with neither kind of
    // field has its line copied as it stands.
    if ((numbers || text) && line->find('=') == std::string::npos) return false;

    if (numbers) line = INI_format_values(*line, numbers->get(config), numbers->is_flag);
    if (text) line = INI_replace_string_value(*line, text->get(config));
    Put_line(output, *line);
    return true;
}

}  // namespace

std::optional<Error_code> Read_ini_settings(Config_record& config)
{
    Line_number_in_INI_file = 0;
    File file = Open_regular_file_for_reading(Config_directory + Settings_name);
    if (!file) file = Open_regular_file_for_reading(Data_directory + Template_name);
    if (!file) return Error_code::Ini_missing;

    for (const Ini_key& key : Mandatory_ini_keys()) {
        if (Read_key(file.get(), key, config) != Outcome::Accepted) return Error_code::Ini_corrupt;
    }
    for (const Ini_key& key : Optional_ini_keys()) {
        // Comes before the reading: if the key is missing, the search runs to the end of the file,
        // and this key and the later ones keep these defaults.
        if (!key.prepare) Give_default_value(key, config);
        if (Read_key(file.get(), key, config) == Outcome::Refused) return Error_code::Ini_corrupt;
    }
    return std::nullopt;
}

std::optional<Error_code> Save_INI(const Config_record& config)
{
    const File model = Open_regular_file_for_reading(Data_directory + Template_name);
    if (!model) return Error_code::Ini_missing;
    File_replacement output(Config_directory + Settings_name);
    if (!output.stream()) return Error_code::Saving_ini;

    for (const auto* const keys : {&Mandatory_ini_keys(), &Optional_ini_keys()}) {
        for (const Ini_key& key : *keys) {
            if (Write_key(model.get(), output.stream(), key, config)) continue;
            if (key.name == Pixel_ratio_key) Trace("saving pixel ratio", Number_of(Error_code::Ini_corrupt));
            return Error_code::Ini_corrupt;
        }
    }
    while (const std::optional<std::string> line = INI_read_line(model.get())) Put_line(output.stream(), *line);

    // The new file takes the place of the old one only here, so each earlier return leaves the old
    // one as it was.
    if (!output.commit()) return Error_code::Saving_ini;
    return std::nullopt;
}
