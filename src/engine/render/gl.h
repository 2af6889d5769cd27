#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "engine/math/matrix.h"
#include "engine/render/draw_stats.h"

/// Owners for OpenGL's objects. The context must outlive them all.
namespace engine::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &_id); }
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Name() { Delete(1, &_id); }

    operator GLuint() const { return _id; }

private:
    GLuint _id = 0;
};

using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The sources begin after the version and a default of high precision. `common` goes before both.
class Program {
public:
    Program(std::string_view vertex, std::string_view fragment, std::string_view common = {});
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(_id); }

    void Use() const { glUseProgram(_id); }

    // For the program in use.
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) const { glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x); }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(_id, uniform); }

    GLuint _id;
};

class Buffer {
public:
    explicit Buffer(GLenum target) : _target(target) {}

    void Bind() const { glBindBuffer(_target, _name); }
    GLuint Id() const { return _name; }

    /// Replaces all that it holds, and leaves it bound.
    template <class List>
    void Upload(const List& list, GLenum usage = GL_STREAM_DRAW) {
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(std::span(list).size_bytes()), std::data(list), usage);
    }

private:
    Name<glGenBuffers, glDeleteBuffers> _name;
    GLenum _target;
};

/// Indexed triangles whose vertices are made of nothing but floats.
class Geometry {
public:
    /// The number of floats in each attribute, by location.
    explicit Geometry(std::initializer_list<int> attributes);

    template <class Vertices>
    void Upload(const Vertices& vertices, std::span<const std::uint32_t> indices, GLenum usage = GL_STREAM_DRAW) {
        glBindVertexArray(_layout);
        _vertices.Upload(vertices, usage);
        _indices.Upload(indices, usage);
        _indexCount = static_cast<int>(indices.size());
    }

    void Draw(DrawStats& stats, int instances = 1) const { DrawRange(stats, 0, _indexCount, instances); }
    void DrawRange(DrawStats& stats, int firstIndex, int indexCount, int instances = 1) const;

private:
    Name<glGenVertexArrays, glDeleteVertexArrays> _layout;
    Buffer _vertices{GL_ARRAY_BUFFER};
    Buffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    int _indexCount = 0;
};

/// Filtered linearly and clamped at its edges.
class Texture {
public:
    /// `format` is a sized one, such as GL_R8 or GL_RGBA8.
    Texture(glm::ivec2 size, GLenum format);

    void Bind(int unit = 0) const;
    /// Rows of bytes without padding, in a layout such as GL_RED or GL_RGBA.
    void Upload(glm::ivec2 offset, glm::ivec2 size, GLenum layout, const void* pixels);

    GLuint Id() const { return _name; }
    glm::ivec2 Size() const { return _size; }

private:
    Name<glGenTextures, glDeleteTextures> _name;
    glm::ivec2 _size;
};

/// A pass names all the state that it depends on, so it need not restore any.
struct State {
    bool testsDepth = false;
    bool writesDepth = false;
    bool blends = false;     ///< Colours with premultiplied alpha.
    GLenum culls = GL_NONE;  ///< GL_BACK or GL_FRONT.

    void Apply() const;
};

}  // namespace engine::gl
