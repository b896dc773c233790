#include "files/file_reader.h"

#include "files/context.h"

#include <stdio.h>

File_reader::File_reader(std::FILE* stream) : stream_(stream)
{
    if (fseeko(stream, 0, SEEK_END) == 0) size_ = std::max<std::int64_t>(ftello(stream), 0);
    std::rewind(stream);
}

void File_reader::seek(std::int64_t position)
{
    Require(position >= 0 && position <= size_ && fseeko(stream_, position, SEEK_SET) == 0);
    position_ = position;
}

std::uint8_t File_reader::byte()
{
    // Run-length decoders call this for every pixel or two, and the program has but one thread.
    const int value = getc_unlocked(stream_);
    advance(value != EOF, 1);
    return static_cast<std::uint8_t>(value);
}

void File_reader::read(void* destination, std::size_t count)
{
    Require(read_some(destination, count) == count);
}

std::size_t File_reader::read_some(void* destination, std::size_t count) noexcept
{
    const std::size_t done = count == 0 ? 0 : std::fread(destination, 1, count, stream_);
    position_ += static_cast<std::int64_t>(done);
    return done;
}

std::string File_reader::text(std::size_t count)
{
    // A length from the file gets no memory before it has proved true.
    Require(count <= static_cast<std::uint64_t>(remaining()));
    std::string result(count, '\0');
    read(result);
    return result;
}

void File_reader::advance(bool was_read, std::size_t count)
{
    Require(was_read);
    position_ += static_cast<std::int64_t>(count);
}
