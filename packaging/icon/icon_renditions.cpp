// Writes the program's icon, drawn once in resistor_icon.xpm, in the forms desktops install:
// PNG files for the hicolor theme and a Windows .ico of 16-colour renditions.
// Usage: icon_renditions OUTPUT_DIRECTORY

#include "ico_file.h"
#include "pixmap.h"
#include "png_file.h"
#include "resistor_icon.xpm"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int PngSizes[] = {16, 32, 48, 64};
// Windows shows .ico renditions up to 48 pixels in 16 colours; larger ones come from the PNGs.
constexpr int IcoSizes[] = {16, 32, 48};

void Write(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path output(argv[1]);
        const Pixmap picture = PixmapFromXpm(ResistorXpm);
        if (picture.palette.size() > 16) {
            std::fprintf(stderr, "the icon has more than 16 colours\n");
            return 1;
        }
        for (int size : PngSizes) {
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            Write(output / folder / "resistor-code.png", PngFile(Scaled(picture, size)));
        }
        Write(output / "resistor-code.ico", IcoFile(picture, IcoSizes));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "icon_renditions: %s\n", error.what());
        return 1;
    }
    return 0;
}
