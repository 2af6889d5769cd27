/*
 * Builds shader programs, vertex layouts and textures, and issues the draws. Geometry and Texture
 * bind their own object before using it and leave it bound, so no caller may count on an earlier
 * binding. State sets every switch it covers, whatever the last pass left.
 */
#include "engine/render/gl.h"

#include <numeric>
#include <string>

#include "engine/core/error.h"

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum kind, std::string_view common, std::string_view body) {
    // The version must open the source, so neither `common` nor `body` may bring its own.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", common, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.

    // The shader is still attached, so its status and log can be read after the delete.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Fail("A shader does not compile: {}", log);
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view common) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, common, vertex);
    Attach(_id, GL_FRAGMENT_SHADER, common, fragment);
    glLinkProgram(_id);

    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = "";
    glGetProgramInfoLog(_id, sizeof log, nullptr, log);
    Fail("Two shaders do not link: {}", log);
}

Geometry::Geometry(std::initializer_list<int> attributes) {
    // The vertex array records the attributes and the index buffer while it is bound, so a draw
    // need only bind it again. Attributes {3, 4} give a stride of 28 bytes and offsets 0 and 12.
    glBindVertexArray(_layout);
    _vertices.Bind();
    _indices.Bind();
    const auto stride = static_cast<GLsizei>(std::reduce(attributes.begin(), attributes.end()) * sizeof(float));
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int floats : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, false, stride, reinterpret_cast<const void*>(offset));
        offset += floats * sizeof(float);
    }
}

void Geometry::DrawRange(DrawStats& stats, int firstIndex, int indexCount, int instances) const {
    if (indexCount == 0) return;
    glBindVertexArray(_layout);
    // OpenGL wants the offset in bytes: index 6 starts at byte 24.
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
    ++stats.drawCalls;
    stats.triangles += indexCount / 3 * instances;
}

Texture::Texture(glm::ivec2 size, GLenum format) : _size(size) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    // The default filter expects mipmaps, and with a single level the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name);
}

void Texture::Upload(glm::ivec2 offset, glm::ivec2 size, GLenum layout, const void* pixels) {
    Bind();
    // By default rows are padded to 4 bytes, so a row of 5 single bytes would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, offset.x, offset.y, size.x, size.y, layout, GL_UNSIGNED_BYTE, pixels);
}

// With the depth test off OpenGL writes no depth either, whatever `writesDepth` says.
void State::Apply() const {
    Switch(GL_DEPTH_TEST, testsDepth);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(writesDepth);
    Switch(GL_BLEND, blends);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, culls != GL_NONE);
    glFrontFace(GL_CW);
    if (culls != GL_NONE) glCullFace(culls);
}

}  // namespace engine::gl
