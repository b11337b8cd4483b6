/*
 * Keeps the GL side of meshes and textures in step with the assets, uploading on first use and
 * again after a change. A request first finds or makes the asset's copy for this context, then
 * compares versions (or sizes, for render targets) to decide whether to fill it, and returns the
 * GL names. The asset holds the copy, while the copy holds a weak reference to the context's
 * token, which tells it whether its names still mean anything. The calls change GL bindings, so
 * callers should bind what they need afterwards.
 */
#include "platform/render/gl/GpuResources.h"

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace ic {
namespace {

// Interleaved so one buffer feeds every attribute.
struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};
// 12 + 12 + 8 + 4 bytes with no padding. The attribute offsets 0, 12, 24 and 32 below are written
// out by hand and depend on this layout.
static_assert(sizeof(PackedVertex) == 36);

// Clamps to 0..1 and rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives 255.
uint8_t ToByte(float v) {
    const float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<uint8_t>(c * 255.0f + 0.5f);
}

// With a buffer bound to GL_ARRAY_BUFFER, the GL reads the attribute "pointer" as a byte offset
// into it.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

// One mesh's vertex array and buffers. The constructor records the layout only; Upload supplies
// the data.
class GpuMeshCopy final : public Mesh::GpuCopy {
public:
    explicit GpuMeshCopy(std::weak_ptr<int> owner) : owner_(std::move(owner)) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        // Each attribute remembers the array buffer bound when its pointer is set, and the vertex
        // array remembers the index buffer, so drawing later needs only the vertex array bound.
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        const GLsizei stride = sizeof(PackedVertex);
        glEnableVertexAttribArray(GpuResources::kPosition);
        glVertexAttribPointer(GpuResources::kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
        glEnableVertexAttribArray(GpuResources::kNormal);
        glVertexAttribPointer(GpuResources::kNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(12));
        glEnableVertexAttribArray(GpuResources::kUV);
        glVertexAttribPointer(GpuResources::kUV, 2, GL_FLOAT, GL_FALSE, stride, Offset(24));
        glEnableVertexAttribArray(GpuResources::kColor);
        // Normalised, so the shader sees bytes 0..255 as 0..1.
        glVertexAttribPointer(GpuResources::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(32));
        glBindVertexArray(0);
    }
    ~GpuMeshCopy() override {
        // Names are plain numbers: deleting them under another context could destroy unrelated
        // objects that have the same numbers.
        if (owner_.expired()) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
    }
    // An expired owner locks to null, which never equals the live token passed in.
    bool OwnedBy(const std::shared_ptr<int>& owner) const { return owner_.lock() == owner; }

    GLuint vao = 0, vbo = 0, ibo = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    std::vector<GpuResources::SubMeshRange> subMeshes;
    // Stays false until Upload has found vertices, triangles and no index out of range.
    bool drawable = false;

private:
    std::weak_ptr<int> owner_;
};

// Packs the vertices into one buffer and the triangles of all sub-meshes, one after another, into
// a single index buffer.
void Upload(const Mesh& mesh, GpuMeshCopy& copy) {
    const size_t count = mesh.vertices().size();
    // An attribute list whose length differs from the vertex count is ignored as a whole, and
    // every vertex gets the default: an up normal, zero UV or white.
    const bool hasNormals = mesh.normals().size() == count;
    const bool hasUV = mesh.uv().size() == count;
    const bool hasColors = mesh.colors().size() == count;
    std::vector<PackedVertex> packed(count);
    for (size_t i = 0; i < count; ++i) {
        PackedVertex& v = packed[i];
        const glm::vec3& p = mesh.vertices()[i];
        const glm::vec3 n = hasNormals ? mesh.normals()[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = hasUV ? mesh.uv()[i] : glm::vec2(0.0f);
        const Color c = hasColors ? mesh.colors()[i] : Color::White();
        v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}};
    }

    const bool wide = mesh.indexFormat() == IndexFormat::UInt32;
    const size_t indexSize = wide ? 4 : 2;
    size_t total = 0;
    for (int s = 0; s < mesh.subMeshCount(); ++s) total += mesh.GetTriangles(s).size();
    std::vector<uint8_t> indices(total * indexSize);
    copy.subMeshes.clear();
    size_t at = 0;
    bool inRange = true;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<uint32_t>& list = mesh.GetTriangles(s);
        // The offset is in bytes and the count in indices: after a first sub-mesh of 6 indices,
        // the second starts at byte 12 with 16-bit indices and at 24 with 32-bit ones.
        copy.subMeshes.push_back({at * indexSize, static_cast<GLsizei>(list.size())});
        for (uint32_t index : list) {
            // The full index is tested before any narrowing to 16 bits. One bad index keeps the
            // whole mesh from being drawn.
            inRange = inRange && index < count;
            if (wide) {
                std::memcpy(&indices[at * 4], &index, 4);
            } else {
                const uint16_t narrow = static_cast<uint16_t>(index);
                std::memcpy(&indices[at * 2], &narrow, 2);
            }
            ++at;
        }
    }
    copy.indexType = wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    // Vertices removed after the triangles were set leave indices pointing nowhere.
    copy.drawable = inRange && count > 0 && total > 0;
    if (!inRange) Log::Error("Mesh \"" + mesh.name() + "\" has triangles past its vertices; not drawn");

    // The index buffer binding belongs to the bound vertex array. Without this, binding copy.ibo
    // below would change the index buffer of whichever vertex array was left bound.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size()), indices.data(), GL_STATIC_DRAW);
}

// One texture's GL objects. The framebuffer, depth buffer and size are filled in for render
// targets only and stay 0 for pictures.
class GpuTextureCopy final : public Texture::GpuCopy {
public:
    explicit GpuTextureCopy(std::weak_ptr<int> owner) : owner_(std::move(owner)) { glGenTextures(1, &texture); }
    ~GpuTextureCopy() override {
        if (owner_.expired()) return;
        glDeleteTextures(1, &texture);
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (depth) glDeleteRenderbuffers(1, &depth);
    }
    bool OwnedBy(const std::shared_ptr<int>& owner) const { return owner_.lock() == owner; }

    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;

private:
    std::weak_ptr<int> owner_;
};

// Acts on the texture bound to GL_TEXTURE_2D. Pass mipmapped as true only when the levels exist: a
// mipmap filter on a texture without them makes it incomplete, and it does not sample properly.
void ApplySampling(const Texture& texture, bool mipmapped) {
    GLint minFilter = GL_LINEAR;
    GLint magFilter = GL_LINEAR;
    switch (texture.filter()) {
        case FilterMode::Point:
            minFilter = mipmapped ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
            magFilter = GL_NEAREST;
            break;
        case FilterMode::Bilinear:
            minFilter = mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
            break;
        case FilterMode::Trilinear:
            minFilter = mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
            break;
    }
    const GLint wrap = texture.wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void UploadPixels(const Texture& texture, GpuTextureCopy& copy) {
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A texture without pixels becomes a single white texel, which leaves any colour multiplied by
    // it unchanged.
    if (texture.pixels().Empty()) {
        const uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        ApplySampling(texture, false);
        return;
    }
    // Pictures are kept top row first; the GL's first row is the bottom (v = 0).
    Image flipped = texture.pixels();
    flipped.FlipVertically();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, flipped.Width(), flipped.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.Pixels().data());
    if (texture.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling(texture, texture.mipmaps());
}

// Gives the target storage of the texture's present size. The GL names are kept across a resize,
// but the old contents are lost, and the target's framebuffer is left bound.
void MakeTargetStorage(const Texture& texture, GpuTextureCopy& copy) {
    copy.width = texture.width();
    copy.height = texture.height();
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, copy.width, copy.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling(texture, false);
    if (!copy.framebuffer) glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    if (texture.hasDepth()) {
        if (!copy.depth) glGenRenderbuffers(1, &copy.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, copy.depth);
        // Depth and stencil share one buffer, hence the combined attachment point below.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, copy.width, copy.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Render texture \"" + texture.name() + "\" could not be made");
    }
}

// Returns the asset's copy if it is of the right kind and made by this context; otherwise puts a
// new one in its place. A new copy holds no data yet, and the caller's version or size check fills
// it.
template <class Copy, class Asset>
Copy* CopyFor(const Asset& asset, const std::shared_ptr<int>& owner) {
    auto* copy = dynamic_cast<Copy*>(asset.gpuCopy());
    if (copy && copy->OwnedBy(owner)) return copy;
    auto fresh = std::make_unique<Copy>(owner);
    // The raw pointer is taken before ownership moves to the asset, which then keeps the copy
    // alive.
    copy = fresh.get();
    asset.SetGpuCopy(std::move(fresh), 0);
    return copy;
}

}  // namespace

// Only the token's lifetime matters, not its value: copies hold it weakly and see it expire with
// this object.
GpuResources::GpuResources() : alive_(std::make_shared<int>(0)) {}

GpuResources::~GpuResources() = default;

// The version is recorded even for a mesh that cannot be drawn, so a bad mesh is packed and logged
// once per change, not on every draw. The returned sub-mesh list lives in the copy and is
// rewritten by the next upload.
std::optional<GpuResources::MeshBuffers> GpuResources::Mesh(const ic::Mesh& mesh) {
    GpuMeshCopy* copy = CopyFor<GpuMeshCopy>(mesh, alive_);
    if (mesh.gpuVersion() != mesh.version()) {
        Upload(mesh, *copy);
        mesh.SetGpuVersion(mesh.version());
    }
    if (!copy->drawable) return std::nullopt;
    return MeshBuffers{copy->vao, copy->indexType, &copy->subMeshes};
}

// Pictures are compared by version. A render target's content comes from drawing, so only a change
// of size gives it new storage.
GLuint GpuResources::Texture(const ic::Texture& texture) {
    GpuTextureCopy* copy = CopyFor<GpuTextureCopy>(texture, alive_);
    if (texture.isRenderTarget()) {
        if (copy->width != texture.width() || copy->height != texture.height()) MakeTargetStorage(texture, *copy);
    } else if (texture.gpuVersion() != texture.version()) {
        UploadPixels(texture, *copy);
        texture.SetGpuVersion(texture.version());
    }
    return copy->texture;
}

GpuResources::RenderTarget GpuResources::Target(const ic::Texture& texture) {
    // Called for its effect: it leaves the asset with a copy made by this context, with storage of
    // the right size, which is what makes the static_cast below valid.
    Texture(texture);
    auto* copy = static_cast<GpuTextureCopy*>(texture.gpuCopy());
    return {copy->framebuffer, copy->width, copy->height};
}

}  // namespace ic
