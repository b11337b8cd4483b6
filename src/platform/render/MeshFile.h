#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ic {

class Mesh;

// The binary ".mesh" file a generated mesh is saved as beside its scene:
// a header, then each channel that has one entry per vertex, then the sub-meshes.
class MeshFile {
public:
    static constexpr const char* kExtension = ".mesh";

    static std::vector<uint8_t> Encode(const Mesh& mesh);
    // None for a short, foreign or inconsistent file, with the reason in `error`.
    static std::shared_ptr<Mesh> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

    static bool Save(const Mesh& mesh, const std::filesystem::path& path);
    static std::shared_ptr<Mesh> Load(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace ic
