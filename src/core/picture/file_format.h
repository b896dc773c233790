#pragma once

/// The file formats by id. The first two are only filters of the file selector.
enum class File_format {
    All_pictures,
    All_files,
    Png,
    Gif,
    Bmp,
    Pcx,
    Pkm,
    Lbm,
    Img,
    Scx,
    Pi1,
    Pc1,
    Cel,
    Neo,
    C64,
    Kcf,
    Pal,
    Cpc,
    Xpm,
    Misc,  ///< Whatever is read through SDL_image.
};
