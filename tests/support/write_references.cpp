// write_references FOLDER: leaves there what the native operators give, for the Windows tests.
#include "host/image_files.h"
#include "tests/support/references.h"
#include "tests/support/suite.h"

int main(int argc, char** argv) {
    using namespace tonvale::test;
    if (argc != 2) return 1;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Filter& filter : kSuite) {
        for (const Reference& reference : ReferencesOf(filter.name, filter.Depths())) {
            tonvale::host::WriteImage(folder / reference.File(), Render(filter, reference.Input()));
        }
    }
}
