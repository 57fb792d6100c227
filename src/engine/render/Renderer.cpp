/*
 * Turns a world's draw list into GL calls and reads the result back as a picture. Draw builds the
 * list on the CPU, then waits for the previous frame's fence, brings the atlas textures up to
 * date, clears and streams the geometry, and issues one call per batch. A frame drawn off screen
 * is then blitted to the window, and a new fence marks its end. Vertex array and buffers stay
 * bound from construction on, and later steps rely on that. Capture reads the same framebuffer
 * that BeginFrame bound.
 */
#include "engine/render/Renderer.h"

#include <stb_image_write.h>

#include <utility>

#include "engine/render/SpriteProgram.h"
#include "platform/Files.h"

namespace engine {

namespace {

/// The bars beside the picture, and whatever nothing covers.
constexpr Color kBackdrop = Color::Hex(0x0D0626);

/// Leaves it bound.
GLuint MakeTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The storage is immutable, so a cell of another size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, kMipLevels, GL_RGBA8, width, height);
    // Blending two levels would double the cost of every pixel where GL runs in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

template <class T>
void Stream(GLenum target, std::span<const T> items) {
    // Replaces the buffer's whole store, so the lists may grow or shrink freely from frame to
    // frame.
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

}  // namespace

struct Renderer::Gl {
    explicit Gl(Target target) : isOwnTarget(target == Target::Own) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(buffers.size(), buffers.data());
        glGenFramebuffers(1, &frame);
        glGenRenderbuffers(1, &frameColor);
        // The vertex array comes first because it records the index buffer's binding, and
        // DeclareVertices ties its attributes to whichever array buffer is bound at that moment.
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        SpriteProgram::DeclareVertices();
        // The shared page is made once, here; Upload makes a texture for each other number but
        // expects this one to exist.
        textures.push_back(MakeTexture(Atlas::kPageWidth, Atlas::kPageHeight));
    }

    ~Gl() {
        // GL ignores a null sync and texture names of 0, so neither a missing frame nor released
        // slots need a check.
        glDeleteSync(lastFrame);
        glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
        glDeleteRenderbuffers(1, &frameColor);
        glDeleteFramebuffers(1, &frame);
        glDeleteBuffers(buffers.size(), buffers.data());
        glDeleteVertexArrays(1, &vertexArray);
    }

    // Compiles a program the first time a clip needs that many masks, so this can throw in the
    // middle of a frame. The count must not exceed kMaxShapedMasks.
    const SpriteProgram& Program(int maskCount) {
        auto& program = programs[maskCount];
        if (!program) program.emplace(maskCount);
        return *program;
    }

    void UpdateTextures() {
        glActiveTexture(GL_TEXTURE0);
        // Releases go before uploads: were a number released and reused in one frame, the other
        // order would delete its new texture.
        for (const int released : list.GetAtlas().Released()) {
            glDeleteTextures(1, &textures[released]);
            textures[released] = 0;
        }
        for (const Atlas::Upload& upload : list.GetAtlas().Uploads()) Upload(upload);
    }

    // Copies one cell into its place, level by level. A picture 20 pixels wide has a cell of (20 +
    // 8 + 7) / 8 * 8 = 32, so its levels are 32, 16, 8 and 4 wide, with nothing lost in the
    // shifts.
    void Upload(const Atlas::Upload& upload) {
        const AtlasEntry& entry = *upload.entry;
        const int cellWidth = CellSide(entry.header.pixelWidth);
        const int cellHeight = CellSide(entry.header.pixelHeight);
        if (upload.texture >= std::ssize(textures)) textures.resize(upload.texture + 1);
        // The old name is overwritten, not deleted, so a number in use has to pass through
        // Released() first.
        if (upload.texture != Atlas::kSharedPage) textures[upload.texture] = MakeTexture(cellWidth, cellHeight);
        glBindTexture(GL_TEXTURE_2D, textures[upload.texture]);

        const std::string cell = entry.LoadCell();
        const char* pixels = cell.data();
        for (int level = 0; level < (entry.HasMipLevels() ? kMipLevels : 1); ++level) {
            glTexSubImage2D(GL_TEXTURE_2D, level, upload.x >> level, upload.y >> level, cellWidth >> level,
                            cellHeight >> level, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            // Levels lie end to end: a 32 by 16 cell takes 2048, 512, 128 and 32 bytes.
            pixels += static_cast<size_t>(cellWidth >> level) * (cellHeight >> level) * 4;
        }
    }

    void BeginFrame(Vec2 windowPixels) {
        // Bound before any resize, since ResizeOwnTarget attaches its storage to the framebuffer
        // that is bound.
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
        // A window without area counts as one pixel, which keeps the framebuffer complete. `size`
        // starts at zero, so the first frame always gets its storage here.
        if (const glm::ivec2 wanted = glm::max(windowPixels, 1.0f); wanted != size) {
            size = wanted;
            if (isOwnTarget) ResizeOwnTarget();
        }
        glViewport(0, 0, size.x, size.y);
        // The last frame's clip would cut the clear short.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        // Colours arrive already multiplied by their alpha; a source factor of GL_SRC_ALPHA would
        // apply it twice and darken soft edges.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        Stream(GL_ARRAY_BUFFER, list.Vertices());
        Stream(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    }

    GLuint Framebuffer() const { return isOwnTarget ? frame : 0; }

    void ResizeOwnTarget() const {
        glBindRenderbuffer(GL_RENDERBUFFER, frameColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frameColor);
    }

    void Apply(const DrawList::Clip& clip) {
        // Both corners are rounded, not the size, so clips that share an edge neither overlap nor
        // leave a gap: 10.4 to 20.6 becomes 10 to 21, a width of 11.
        const glm::ivec2 min = glm::round(clip.bounds.min);
        const glm::ivec2 max = glm::round(clip.bounds.max);
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        const SpriteProgram& program = Program(clip.maskCount);
        // Must precede SetMask, because uniforms go to the program in use.
        program.Use(size);
        for (int i = 0; i < clip.maskCount; ++i) {
            const DrawList::ShapedMask& mask = list.ShapedMasks()[clip.masks[i]];
            program.SetMask(i, mask);
            glActiveTexture(GL_TEXTURE1 + i);
            glBindTexture(GL_TEXTURE_2D, textures[mask.place.texture]);
        }
        // DrawBatches binds the batch's texture to the active unit, which would otherwise be the
        // last mask's.
        glActiveTexture(GL_TEXTURE0);
    }

    void DrawBatches() {
        int clip = -1;
        for (const DrawList::Batch& batch : list.Batches()) {
            // The exchange has already stored the new clip when it is used as the index. Starting
            // from -1 makes the first batch apply its clip.
            if (std::exchange(clip, batch.clip) != batch.clip) Apply(list.Clips()[clip]);
            glBindTexture(GL_TEXTURE_2D, textures[batch.texture]);
            // The offset is in bytes: a batch whose first index is 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
        }
    }

    // GL may still be drawing the last frame while this one is built, but no further back: each frame that the
    // driver holds queued keeps its own working memory, which in software GL is a megabyte or more.
    void WaitForLastFrame() {
        if (!lastFrame) return;
        // The flush bit makes sure the fence has been submitted; without it the wait might not
        // end.
        glClientWaitSync(lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(std::exchange(lastFrame, nullptr));
    }

    void CopyToWindow() const {
        if (!isOwnTarget) return;
        // The scissor also cuts blits, so the last batch's clip would leave part of the window
        // uncopied.
        glDisable(GL_SCISSOR_TEST);
        // Only the draw side moves to the window; the renderer's own target stays bound for
        // reading.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    const bool isOwnTarget;
    DrawList list;
    /// By the number of shaped masks.
    std::array<std::optional<SpriteProgram>, DrawList::kMaxShapedMasks + 1> programs;
    /// By the atlas's numbers.
    std::vector<GLuint> textures;
    std::array<GLuint, 2> buffers{};
    GLuint vertexArray = 0;
    GLuint frame = 0;
    GLuint frameColor = 0;
    GLsync lastFrame = nullptr;
    glm::ivec2 size{0};
};

Renderer::Renderer(Target target) {
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    if (largestTexture < Atlas::kPageWidth) {
        throw std::runtime_error(fmt::format("OpenGL ES 3 with textures of {} pixels is needed", Atlas::kPageWidth));
    }
    m_Gl = std::make_unique<Gl>(target);
    // Compiling the maskless program now makes an unusable driver fail in the constructor. `m_Gl`
    // is a finished member by then, so its GL objects are still released.
    m_Gl->Program(0);
}

Renderer::~Renderer() = default;

int Renderer::Draw(const World& world) {
    m_Gl->list.Build(world);
    // Waiting after Build lets GL work on the last frame while the CPU prepares this one.
    m_Gl->WaitForLastFrame();
    m_Gl->UpdateTextures();
    m_Gl->BeginFrame(world.GetViewport().WindowPixels());
    m_Gl->DrawBatches();
    m_Gl->CopyToWindow();
    // Set after the copy so that the fence covers it too. WaitForLastFrame has already deleted the
    // old one.
    m_Gl->lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    return static_cast<int>(m_Gl->list.Batches().size());
}

Renderer::Picture Renderer::Capture() const {
    const int width = m_Gl->size.x;
    const int height = m_Gl->size.y;
    std::vector<uint8_t> upsideDown(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Gl->Framebuffer());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());

    Picture picture{width, height, std::vector<uint8_t>(upsideDown.size() / 4 * 3)};
    uint8_t* out = picture.rgb.data();
    // GL returns rows from the bottom, so they are walked backwards, dropping each pixel's alpha.
    // Before the first Draw the size is zero and the picture is empty.
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* in = upsideDown.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, in += 4) out = std::copy_n(in, 3, out);
    }
    return picture;
}

void Renderer::SavePng(const std::filesystem::path& file) const {
    const Picture picture = Capture();
    std::string png;
    // It captures nothing, so it converts to the C callback; the string travels through the
    // context pointer and grows with each call.
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    // An empty picture counts as a failure. The final 0 tells the encoder that rows are tightly
    // packed.
    const bool isEncoded = !picture.rgb.empty() && stbi_write_png_to_func(append, &png, picture.width, picture.height,
                                                                          3, picture.rgb.data(), 0);
    if (!isEncoded || !platform::WriteFile(file, png)) {
        throw std::runtime_error(fmt::format("Cannot write the picture {}", file.string()));
    }
}

}  // namespace engine
