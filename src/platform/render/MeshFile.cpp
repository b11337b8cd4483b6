/*
 * Turns a mesh into a flat run of bytes and back, in memory or through a file on disk. Encoding
 * appends values to a growing buffer; decoding walks a cursor over the bytes and checks that each
 * block fits before taking it. Both sides must visit the same fields in the same order, since
 * apart from the flags and counts nothing in the data says what comes next. Values are copied as
 * they lie in memory, so the format follows the machine's byte order and the layout of the vector
 * and colour types.
 */
#include "platform/render/MeshFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/render/Mesh.h"

namespace ic {
namespace {

// Exactly 8 bytes with no terminator, so sizeof gives the length to write and compare.
constexpr char kMagic[8] = {'I', 'C', 'M', 'E', 'S', 'H', '0', '1'};
// More than any generated mesh needs; stops a damaged header from asking for gigabytes.
constexpr uint32_t kMaxCount = 1u << 26;

// The first four bits tell which optional channels follow the positions. The last one only records
// the mesh's index format: the indices themselves are stored as 32 bits either way.
enum ChannelBit : uint32_t {
    kNormals = 1u << 0,
    kUV = 1u << 1,
    kColors = 1u << 2,
    kTangents = 1u << 3,
    kIndex32 = 1u << 4,
};

class Writer {
public:
    void U32(uint32_t v) { Raw(&v, sizeof v); }
    void F32(float v) { Raw(&v, sizeof v); }
    void Raw(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    }
    std::vector<uint8_t> out;
};

// A cursor over bytes it does not own, so the vector must outlive it. at_ never passes the end,
// which keeps the subtraction bytes_.size() - at_ from wrapping. A read that does not fit fails
// and leaves the cursor where it was.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    bool U32(uint32_t& v) { return Raw(&v, sizeof v); }
    bool Raw(void* data, size_t size) {
        if (bytes_.size() - at_ < size) return false;
        // An empty channel's storage may be null, which memcpy must never see.
        if (size == 0) return true;
        std::memcpy(data, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    // Whether `count` items of `size` bytes can still follow.
    bool Has(uint64_t count, size_t size) const { return count * size <= bytes_.size() - at_; }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

template <class T>
void WriteChannel(Writer& w, const std::vector<T>& channel) {
    w.Raw(channel.data(), channel.size() * sizeof(T));
}

template <class T>
bool ReadChannel(Reader& r, size_t count, std::vector<T>& channel) {
    // Checked before the resize, so a false count fails here instead of allocating storage for
    // data that is not there.
    if (!r.Has(count, sizeof(T))) return false;
    channel.resize(count);
    return r.Raw(channel.data(), count * sizeof(T));
}

std::shared_ptr<Mesh> Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return nullptr;
}

}  // namespace

// A nameless mesh with 3 vertices, positions only, and one triangle takes 24 bytes of header, 36
// of positions, 4 + 12 for the index list and 24 of bounds: 100 in all.
std::vector<uint8_t> MeshFile::Encode(const Mesh& mesh) {
    const size_t count = mesh.vertices().size();
    uint32_t flags = 0;
    // A channel of any other length is left out of the file and comes back empty. With no
    // vertices, empty channels match the count of 0 and set their flags, but add no bytes.
    if (mesh.normals().size() == count) flags |= kNormals;
    if (mesh.uv().size() == count) flags |= kUV;
    if (mesh.colors().size() == count) flags |= kColors;
    if (mesh.tangents().size() == count) flags |= kTangents;
    if (mesh.indexFormat() == IndexFormat::UInt32) flags |= kIndex32;

    Writer w;
    w.Raw(kMagic, sizeof kMagic);
    w.U32(flags);
    w.U32(static_cast<uint32_t>(count));
    w.U32(static_cast<uint32_t>(mesh.subMeshCount()));
    w.U32(static_cast<uint32_t>(mesh.name().size()));
    w.Raw(mesh.name().data(), mesh.name().size());
    WriteChannel(w, mesh.vertices());
    if (flags & kNormals) WriteChannel(w, mesh.normals());
    if (flags & kUV) WriteChannel(w, mesh.uv());
    if (flags & kColors) WriteChannel(w, mesh.colors());
    if (flags & kTangents) WriteChannel(w, mesh.tangents());
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<uint32_t>& list = mesh.GetTriangles(s);
        w.U32(static_cast<uint32_t>(list.size()));
        WriteChannel(w, list);
    }
    const Bounds& b = mesh.bounds();
    for (float v : {b.center.x, b.center.y, b.center.z, b.extents.x, b.extents.y, b.extents.z}) w.F32(v);
    // A member is not moved implicitly on return; without the move the whole buffer would be
    // copied.
    return std::move(w.out);
}

// Any failure returns null and drops the partly filled mesh, so a caller sees either a complete
// mesh or none.
std::shared_ptr<Mesh> MeshFile::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    Reader r(bytes);
    char magic[sizeof kMagic];
    if (!r.Raw(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
        return Fail(error, "not a mesh file");
    }
    uint32_t flags = 0, count = 0, subMeshes = 0, nameSize = 0;
    if (!r.U32(flags) || !r.U32(count) || !r.U32(subMeshes) || !r.U32(nameSize)) return Fail(error, "short header");
    if (count > kMaxCount || subMeshes == 0 || subMeshes > 4096 || !r.Has(nameSize, 1)) {
        return Fail(error, "impossible sizes in the header");
    }
    std::string name(nameSize, '\0');
    // The result can be ignored because the header check has already made sure that nameSize bytes
    // remain.
    r.Raw(name.data(), nameSize);

    std::shared_ptr<Mesh> mesh = Mesh::Create(std::move(name));
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<Color> colors;
    std::vector<glm::vec4> tangents;
    if (!ReadChannel(r, count, vertices)) return Fail(error, "short vertex data");
    if ((flags & kNormals) && !ReadChannel(r, count, normals)) return Fail(error, "short normals");
    if ((flags & kUV) && !ReadChannel(r, count, uv)) return Fail(error, "short uv");
    if ((flags & kColors) && !ReadChannel(r, count, colors)) return Fail(error, "short colours");
    if ((flags & kTangents) && !ReadChannel(r, count, tangents)) return Fail(error, "short tangents");
    // The positions go in before any triangles, because SetTriangles checks the indices against
    // the vertices the mesh already has.
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetTangents(std::move(tangents));
    if (flags & kIndex32) mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetSubMeshCount(static_cast<int>(subMeshes));
    for (uint32_t s = 0; s < subMeshes; ++s) {
        uint32_t size = 0;
        std::vector<uint32_t> list;
        if (!r.U32(size) || size > kMaxCount || !ReadChannel(r, size, list)) return Fail(error, "short triangles");
        if (!mesh->SetTriangles(std::move(list), static_cast<int>(s))) return Fail(error, "triangle index out of range");
    }
    float b[6];
    // The bounds must end exactly at the last byte; anything left over means the data was read out
    // of step with how it was written.
    if (!r.Raw(b, sizeof b) || !r.AtEnd()) return Fail(error, "bad bounds or trailing bytes");
    mesh->SetBounds({{b[0], b[1], b[2]}, {b[3], b[4], b[5]}});
    return mesh;
}

bool MeshFile::Save(const Mesh& mesh, const std::filesystem::path& path) {
    const std::vector<uint8_t> bytes = Encode(mesh);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::shared_ptr<Mesh> MeshFile::Load(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "cannot open the file");
    // The extra parentheses round the first iterator keep this line from being parsed as a
    // function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, error);
}

}  // namespace ic
