/*
 * Turns shader text into a linked GL program and keeps it usable when the GL context is replaced.
 * Find and Load lead to FromSource, which splits the text into shared, vertex and fragment parts,
 * expands includes for each stage, takes the program from the content cache or else compiles and
 * links it, and then reads back its uniforms. Each shader carries the context generation it was
 * built in; IsValid checks that and rebuilds from the kept text when the context has changed.
 * Building needs a live context, and a failed build is logged and comes back as null.
 */
#include "platform/render/Shader.h"

#include "platform/core/ContentCache.h"
#include "platform/core/Files.h"

#include <utility>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {
namespace fs = std::filesystem;

// Vertex stage for files without one. Positions go straight to clip space with no matrix, so the
// mesh must already span -1..1. Its locations 0 and 2 have to agree with the order of kAttributes.
const char* kPassVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aTexCoord;
out vec2 vUv;
void main() {
    vUv = aTexCoord;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
)";

// The index is the attribute location: aTexCoord is bound to 2. The link loop in FromSource counts
// to a literal 4, so a new name needs that bound changed too.
const char* kAttributes[] = {"aPosition", "aNormal", "aTexCoord", "aColor"};

bool ReadText(const fs::path& file, std::string& out) {
    std::optional<std::string> text = Files::ReadText(file.string());
    if (!text) return false;
    out = std::move(*text);
    return true;
}

// Also strips the carriage return, so directives in files with CRLF line ends are still
// recognised. Text of blanks alone gives an empty string.
std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Source text with #line markers; `files` names each source-string number for messages.
struct Preprocessor {
    fs::path folder;
    std::vector<std::string> files;
    std::string error;

    // Returns the number already given to a name, or appends it. One Preprocessor serves both
    // stages, so a file included by each keeps a single number in the driver's messages.
    int FileIndex(const std::string& name) {
        auto it = std::find(files.begin(), files.end(), name);
        if (it != files.end()) return static_cast<int>(it - files.begin());
        files.push_back(name);
        return static_cast<int>(files.size()) - 1;
    }

    // Why an include may not be read, or nothing: only files inside the folder are pasted, named by a
    // relative path without "..", and no symbolic link may lead out of it.
    std::string RefuseInclude(const std::string& inc) const {
        const fs::path path(inc);
        // On Windows a path such as "C:x" or "\x" has a root part without being absolute, hence
        // the separate root checks.
        if (inc.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory())
            return "must be a path relative to the shader folder";
        for (const fs::path& part : path)
            if (part == "..") return "must not have \"..\" in its path";
        std::error_code rootError, targetError;
        // weakly_canonical resolves links in the part of the path that exists and does not fail on
        // a missing file, so a missing include passes here and is reported by the read in Expand.
        fs::path root = fs::weakly_canonical(folder, rootError);
        const fs::path target = fs::weakly_canonical(folder / path, targetError);
        if (rootError || targetError) return "cannot be resolved";
        if (root.filename().empty()) root = root.parent_path();  // a trailing separator
        // Compares whole path components rather than characters: with root /a/shaders, a target in
        // /a/shaders2 differs at the last root component and is refused. The target lies inside
        // only if the root is used up first.
        const auto mismatch = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
        if (mismatch.first != root.end()) return "leads out of the shader folder through a symbolic link";
        return {};
    }

    // Appends `text` (lines starting at firstLine of file `fileIndex`) to out, expanding includes.
    bool Expand(std::string_view text, int fileIndex, int firstLine, std::set<std::string>& included,
                std::string& out, int depth) {
        // Tells the driver which file and line the following text came from; messages then carry
        // this source-string number, which the legend in FromSource turns back into a name.
        out += "#line " + std::to_string(firstLine) + " " + std::to_string(fileIndex) + "\n";
        int line = firstLine;
        size_t pos = 0;
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view raw = text.substr(pos, end - pos);
            std::string trimmed = Trim(raw);
            if (trimmed.rfind("#include", 0) == 0) {
                size_t q1 = trimmed.find('"'), q2 = trimmed.rfind('"');
                // With a single quote mark both searches find the same position, so q2 <= q1
                // covers that case as well.
                if (q1 == std::string::npos || q2 <= q1) {
                    error = files[fileIndex] + ":" + std::to_string(line) + ": malformed #include";
                    return false;
                }
                std::string inc = trimmed.substr(q1 + 1, q2 - q1 - 1);
                // The shader itself is depth 0, so a chain of nine nested files is pasted and an
                // include in the ninth is an error. Cycles end earlier, through the included set.
                if (depth > 8) {
                    error = files[fileIndex] + ": includes nest too deeply at " + inc;
                    return false;
                }
                if (std::string why = RefuseInclude(inc); !why.empty()) {
                    error =
                        files[fileIndex] + ":" + std::to_string(line) + ": #include \"" + inc + "\" " + why;
                    return false;
                }
                // The path is marked before its body is expanded, so a file that includes itself,
                // directly or through others, is not pasted again.
                if (included.insert(inc).second) {
                    std::string body;
                    if (!ReadText(folder / inc, body)) {
                        error = files[fileIndex] + ":" + std::to_string(line) +
                                ": cannot read included file " + (folder / inc).string();
                        return false;
                    }
                    if (!Expand(body, FileIndex(inc), 1, included, out, depth + 1)) return false;
                    // The pasted file left the driver counting in its own lines, so switch back to
                    // this file at the line after the include.
                    out += "#line " + std::to_string(line + 1) + " " + std::to_string(fileIndex) + "\n";
                } else {
                    out += "\n";
                }
            } else if (trimmed.rfind("#pragma", 0) == 0 || trimmed.rfind("#version", 0) == 0) {
                out += "\n";  // ours (the version line is added per stage); keeps line numbers
            } else {
                out.append(raw);
                out += "\n";
            }
            ++line;
            if (end == text.size()) break;
            pos = end + 1;
        }
        return true;
    }
};

bool ParsePragma(const std::vector<std::string>& w, RenderState& s, std::string& error) {
    auto bad = [&] {
        error = "unknown value in #pragma " + w[1];
        return false;
    };
    if (w.size() < 3) return true;  // stage markers and others without a value
    const std::string& key = w[1];
    const std::string& v = w[2];
    if (key == "blend") {
        if (v == "off")
            s.Blend = BlendMode::Off;
        else if (v == "alpha")
            s.Blend = BlendMode::Alpha;
        else if (v == "premultiplied")
            s.Blend = BlendMode::Premultiplied;
        else if (v == "additive")
            s.Blend = BlendMode::Additive;
        else
            return bad();
    } else if (key == "zwrite") {
        if (v != "on" && v != "off") return bad();
        s.DepthWrite = v == "on";
    } else if (key == "ztest") {
        if (v == "less")
            s.ZTest = DepthTest::Less;
        else if (v == "lequal")
            s.ZTest = DepthTest::LessEqual;
        else if (v == "always")
            s.ZTest = DepthTest::Always;
        else
            return bad();
    } else if (key == "cull") {
        if (v == "back")
            s.Cull = CullMode::Back;
        else if (v == "front")
            s.Cull = CullMode::Front;
        else if (v == "off")
            s.Cull = CullMode::Off;
        else
            return bad();
    } else if (key == "queue") {
        if (v == "background")
            s.Queue = RenderQueue::Background;
        else if (v == "geometry")
            s.Queue = RenderQueue::Geometry;
        else if (v == "transparent")
            s.Queue = RenderQueue::Transparent;
        else if (v == "overlay")
            s.Queue = RenderQueue::Overlay;
        else if (std::from_chars(v.data(), v.data() + v.size(), s.Queue).ec != std::errc())
            return bad();
    }
    return true;
}

// GLSL requires #version ahead of other text, so this header has to come first in each stage. The
// define lets shared text choose by stage with #ifdef VERTEX or #ifdef FRAGMENT.
std::string StageHeader(const char* stage) {
    return std::string(
               "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               "precision highp sampler2D;\n#define ") +
           stage + " 1\n";
}

// The compile log of a shader object, or the link log of a program object.
std::string InfoLog(GLuint object, bool program) {
    GLint len = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &len);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &len);
    // The reported length counts the terminating null and is 0 when there is no log; at least one
    // byte is kept so that strlen below finds an end.
    std::string log(static_cast<size_t>(std::max(len, 1)), '\0');
    if (program)
        glGetProgramInfoLog(object, len, nullptr, log.data());
    else
        glGetShaderInfoLog(object, len, nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    return log;
}

// Returns 0 on failure, with the driver's message in log; the log has to be read before the shader
// object is deleted. On success log is left alone and the caller owns the shader.
GLuint Compile(GLenum type, const std::string& source, std::string& log) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log = InfoLog(s, false);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// A linked program's binary kept in the content cache, so that a later start builds the program without
// compiling its stages. The key covers the driver and both stages' text; the entry holds the binary's
// format and bytes. Only formats the driver lists are handed back to it, and a binary it refuses (a
// driver update) is compiled again and replaced.
std::string ProgramEntry(const std::string& shaderName) {
    return "program-" + shaderName;
}

uint64_t ProgramKey(const std::string& vertex, const std::string& fragment) {
    auto text = [](GLenum what) {
        const auto* s = reinterpret_cast<const char*>(glGetString(what));
        return std::string(s ? s : "");
    };
    std::string recipe = text(GL_VENDOR) + "\n" + text(GL_RENDERER) + "\n" + text(GL_VERSION) + "\n";
    for (const char* attribute : kAttributes) recipe += std::string(attribute) + "\n";
    return ContentCache::KeyOf(recipe + vertex + "\n" + fragment);
}

// A driver may offer no binary formats at all; then neither the key nor the cache is used and each
// build compiles.
bool ProgramBinariesOffered() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0 && ContentCache::Enabled();
}

// The program from the cached binary, or 0.
GLuint ProgramFromCache(const std::string& entry, uint64_t key) {
    std::optional<std::vector<uint8_t>> bytes = ContentCache::Load(entry, key);
    // An entry is a 4-byte format followed by the binary, so 4 bytes or fewer hold no program.
    if (!bytes || bytes->size() <= sizeof(uint32_t)) return 0;
    uint32_t format = 0;
    std::memcpy(&format, bytes->data(), sizeof format);
    GLint count = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
    std::vector<GLint> formats(static_cast<size_t>(std::max(count, 0)));
    if (!formats.empty()) glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, formats.data());
    if (std::find(formats.begin(), formats.end(), static_cast<GLint>(format)) == formats.end()) return 0;
    GLuint program = glCreateProgram();
    glProgramBinary(program, format, bytes->data() + sizeof format, static_cast<GLsizei>(bytes->size() - sizeof format));
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A binary the driver refuses shows up as a failed link. Returning 0 sends FromSource on to
    // compile, and StoreProgram then writes under the same entry and key.
    if (linked) return program;
    glDeleteProgram(program);
    return 0;
}

void StoreProgram(const std::string& entry, uint64_t key, GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::vector<uint8_t> bytes(sizeof(uint32_t) + static_cast<size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, bytes.data() + sizeof(uint32_t));
    if (written <= 0) return;
    const auto stored = static_cast<uint32_t>(format);
    std::memcpy(bytes.data(), &stored, sizeof stored);
    // The driver may write fewer bytes than the length it announced; the unused tail is cut so
    // that loading passes back the exact size.
    bytes.resize(sizeof(uint32_t) + static_cast<size_t>(written));
    ContentCache::Store(entry, key, bytes);
}

// These names must stay in step with the locations looked up at the end of Introspect; a new
// engine uniform needs an entry here, there and in EngineUniforms.
bool IsEngineUniform(const std::string& name) {
    static const char* names[] = {
        "uModel",          "uView",           "uProjection", "uViewProjection", "uNormalMatrix",
        "uCameraPosition", "uLightDirection", "uLightColor", "uAmbientColor",   "uTime"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// A null shader here is a remembered failure, which holds until the context generation changes or
// ClearCache is called.
struct CacheEntry {
    uint64_t generation;
    std::shared_ptr<Shader> shader;
};
// std::less<> lets Find search with a string_view without first building a string.
std::map<std::string, CacheEntry, std::less<>>& Cache() {
    static std::map<std::string, CacheEntry, std::less<>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<Shader> Shader::FromSource(const std::string& name, std::string_view source,
                                           std::string* error, const fs::path& includeFolder) {
    // Every failure below goes through this, so the log and *error carry the same text. *error is
    // not touched on success.
    auto fail = [&](const std::string& message) -> std::shared_ptr<Shader> {
        std::string full = "Shader '" + name + "': " + message;
        Gl::LogError(full);
        if (error) *error = full;
        return nullptr;
    };
    if (!Gl::IsContextAlive(Gl::ContextGeneration())) return fail("no OpenGL ES context to build it in");

    // Split into shared text and the two stages, reading our pragmas on the way.
    RenderState state;
    std::string sections[3];  // shared, vertex, fragment
    int sectionLine[3] = {1, 0, 0};
    bool fragmentOnly = true;
    int current = 0, line = 1;
    std::string pragmaError;
    std::vector<std::pair<std::string, Vec4>> defaults;
    size_t pos = 0;
    while (pos <= source.size()) {
        size_t end = source.find('\n', pos);
        if (end == std::string_view::npos) end = source.size();
        std::string_view raw = source.substr(pos, end - pos);
        std::string trimmed = Trim(raw);
        std::vector<std::string> words =
            trimmed.rfind("#pragma", 0) == 0 ? Words(trimmed) : std::vector<std::string>{};
        // A stage marker has exactly two words and switches the section for the lines after it;
        // the marker itself is not copied into any section.
        if (words.size() == 2 && (words[1] == "vertex" || words[1] == "fragment")) {
            current = words[1] == "vertex" ? 1 : 2;
            if (current == 1) fragmentOnly = false;
            sectionLine[current] = line + 1;
        } else {
            if (!words.empty() && !ParsePragma(words, state, pragmaError))
                return fail("line " + std::to_string(line) + ": " + pragmaError);
            if (words.size() >= 4 && words[1] == "default") {
                Vec4 value(0.0f);
                for (size_t i = 3; i < words.size() && i < 7; ++i) {
                    char* endp = nullptr;
                    value[static_cast<int>(i - 3)] = std::strtof(words[i].c_str(), &endp);
                    // strtof stops at the first character it cannot use, so anything left over, as
                    // in "1.0f", is an error.
                    if (!endp || *endp)
                        return fail("line " + std::to_string(line) + ": bad number in #pragma default");
                }
                defaults.emplace_back(words[2], value);
            }
            // Lines outside the current section stay blank so the driver's line numbers match the file.
            for (int i = 0; i < 3; ++i) {
                if (i == current) sections[i].append(raw);
                sections[i] += "\n";
            }
        }
        ++line;
        if (end == source.size()) break;
        pos = end + 1;
    }
    if (sectionLine[2] == 0 && !sections[0].empty() && fragmentOnly) {
        // A file without markers is all fragment stage.
        sections[2] = sections[0];
        // stageSource puts the shared text before the stage text, so leaving it here would define
        // everything twice.
        sections[0].clear();
        sectionLine[2] = 1;
    }
    if (sectionLine[2] == 0) return fail("no fragment stage (#pragma fragment)");
    if (fragmentOnly) {
        state.DepthWrite = false;
        state.ZTest = DepthTest::Always;
        state.Cull = CullMode::Off;
    }

    Preprocessor pre;
    pre.folder = includeFolder.empty() ? fs::path(Files::AssetPath("shaders")) : includeFolder;
    // Registers the shader itself as source string 0, the number that stageSource passes to
    // Expand.
    pre.FileIndex(name);
    auto stageSource = [&](int stage, const char* define, std::string& out) {
        // One set spans the shared and stage text, so a file included in both is pasted once. It
        // starts empty for each stage because the stages compile separately and each needs its own
        // copy.
        std::set<std::string> included;
        out = StageHeader(define);
        if (!pre.Expand(sections[0], 0, 1, included, out, 0)) return false;
        // Sections are blank outside their lines, so the stage text starts again at line 1.
        out += "#line 1 0\n";
        std::string body;
        if (!pre.Expand(sections[stage], 0, 1, included, body, 0)) return false;
        out += body;
        return true;
    };
    std::string vsText, fsText;
    if (fragmentOnly) {
        vsText = StageHeader("VERTEX") + kPassVertex;
    } else if (!stageSource(1, "VERTEX", vsText)) {
        return fail(pre.error);
    }
    if (!stageSource(2, "FRAGMENT", fsText)) return fail(pre.error);

    // Maps the numbers in a driver message to file names, such as "0 = " and the shader's name,
    // then "1 = " and its first include. Without includes there is nothing to tell apart.
    auto legend = [&] {
        if (pre.files.size() < 2) return std::string();
        std::string s = "\n(source strings:";
        for (size_t i = 0; i < pre.files.size(); ++i) s += " " + std::to_string(i) + " = " + pre.files[i];
        return s + ")";
    };
    const bool binaries = ProgramBinariesOffered();
    const std::string entry = ProgramEntry(name);
    const uint64_t key = binaries ? ProgramKey(vsText, fsText) : 0;
    GLuint program = binaries ? ProgramFromCache(entry, key) : 0;
    if (!program) {
        std::string log;
        GLuint vs = Compile(GL_VERTEX_SHADER, vsText, log);
        if (!vs) return fail("vertex stage failed to compile:\n" + log + legend());
        GLuint fs = Compile(GL_FRAGMENT_SHADER, fsText, log);
        if (!fs) {
            glDeleteShader(vs);
            return fail("fragment stage failed to compile:\n" + log + legend());
        }
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        // Attribute locations and the retrievable hint take effect at the next link, so both must
        // be set before glLinkProgram.
        for (GLuint i = 0; i < 4; ++i) glBindAttribLocation(program, i, kAttributes[i]);
        if (binaries) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
        glLinkProgram(program);
        // The shaders are still attached, so GL only marks them for deletion and frees them along
        // with the program.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            const std::string linkLog = InfoLog(program, true);
            glDeleteProgram(program);
            return fail("failed to link:\n" + linkLog);
        }
        if (binaries) StoreProgram(entry, key, program);
    }

    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Shader> shader(new Shader());
    shader->name_ = name;
    shader->source_ = source;
    shader->includeFolder_ = includeFolder;
    shader->state_ = state;
    shader->program_ = program;
    shader->generation_ = Gl::ContextGeneration();
    // Needs program_ to be set, and has to run before the defaults below, which are stored in the
    // uniform list it fills.
    shader->Introspect();
    for (auto& [uniformName, value] : defaults) {
        const int i = shader->UniformIndex(uniformName);
        // A default for a name the linked program does not use is dropped. If a name is given
        // twice, the later value wins.
        if (i >= 0) shader->uniforms_[static_cast<size_t>(i)].Default = value;
    }
    return shader;
}

std::shared_ptr<Shader> Shader::Load(const fs::path& file, std::string* error) {
    std::string text;
    if (!ReadText(file, text)) {
        std::string message = "Shader '" + file.string() + "': cannot read the file";
        Gl::LogError(message);
        if (error) *error = message;
        return nullptr;
    }
    return FromSource(file.filename().string(), text, error, file.parent_path());
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    // An entry from an earlier context is loaded again from its file and replaced. Shaders still
    // held from that time are not touched here; they rebuild themselves in IsValid.
    if (it != cache.end() && it->second.generation == Gl::ContextGeneration()) return it->second.shader;
    std::shared_ptr<Shader> shader =
        Load(fs::path(Files::AssetPath("shaders")) / (std::string(name) + ".glsl"));
    // Failures are remembered too, so a broken shader is reported once rather than every frame.
    cache[std::string(name)] = {Gl::ContextGeneration(), shader};
    return shader;
}

void Shader::ClearCache() {
    Cache().clear();
}

Shader::~Shader() {
    // Program numbers belong to one context. After a replacement the same number may name another
    // program, so it is deleted only while its own context lives.
    if (program_ && Gl::IsContextAlive(generation_)) glDeleteProgram(program_);
}

// Although const, this may rebuild the shader and so replace its program, locations and uniform
// list. Without a live context it returns false but keeps program_, so a later call can still
// rebuild.
bool Shader::IsValid() const {
    if (program_ != 0 && Gl::IsContextAlive(generation_)) return true;
    // Built once, so its source is good: a context that went away takes only the program with it.
    return program_ != 0 && Gl::IsContextAlive(Gl::ContextGeneration()) && const_cast<Shader*>(this)->Rebuild();
}

bool Shader::Rebuild() {
    std::shared_ptr<Shader> again = FromSource(name_, source_, nullptr, includeFolder_);
    if (!again) {
        // Zero stops further attempts: IsValid then returns false at once instead of compiling the
        // same text on each call.
        program_ = 0;
        return false;
    }
    // Takes the program out of the temporary shader, whose destructor would otherwise delete it on
    // return.
    program_ = std::exchange(again->program_, 0);
    generation_ = again->generation_;
    state_ = again->state_;
    // Replaces the whole list, so references into Uniforms() do not survive a rebuild. Defaults
    // come along with it.
    uniforms_ = std::move(again->uniforms_);
    engine_ = again->engine_;
    // Goes on from this object's own count, so code that stored locations with an earlier Build()
    // value can see that they are out of date.
    ++builds_;
    return true;
}

void Shader::Introspect() {
    GLint count = 0, maxLen = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLen);
    std::string buf(static_cast<size_t>(std::max(maxLen, 1)), '\0');
    // glUniform1i below writes to the program in use, so this one must be bound. Afterwards none
    // is bound, and a caller in the middle of drawing has to bind its program again.
    glUseProgram(program_);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        GLsizei len = 0;
        Uniform u;
        glGetActiveUniform(program_, static_cast<GLuint>(i), maxLen, &len, &u.Size, &u.Type, buf.data());
        u.Name.assign(buf.data(), static_cast<size_t>(len));
        // GL reports an array as "name[0]"; the suffix is cut so lookups work with the plain name,
        // while Size keeps the element count.
        if (u.Name.size() > 3 && u.Name.compare(u.Name.size() - 3, 3, "[0]") == 0)
            u.Name.resize(u.Name.size() - 3);
        u.Location = glGetUniformLocation(program_, u.Name.c_str());
        if (u.Location < 0) continue;  // members of uniform blocks
        u.Engine = IsEngineUniform(u.Name);
        if (u.Type == GL_SAMPLER_2D) {
            // Units are handed out in the order samplers are listed, 0 for the first and 1 for the
            // next, and are set once here. Drawing code only has to bind textures to the recorded
            // unit.
            u.TextureUnit = unit++;
            glUniform1i(u.Location, u.TextureUnit);
        }
        uniforms_.push_back(std::move(u));
    }
    glUseProgram(0);
    // Location searches uniforms_, so these lookups must follow the loop that fills it.
    engine_.model = Location("uModel");
    engine_.view = Location("uView");
    engine_.projection = Location("uProjection");
    engine_.viewProjection = Location("uViewProjection");
    engine_.normalMatrix = Location("uNormalMatrix");
    engine_.cameraPosition = Location("uCameraPosition");
    engine_.lightDirection = Location("uLightDirection");
    engine_.lightColor = Location("uLightColor");
    engine_.ambientColor = Location("uAmbientColor");
    engine_.time = Location("uTime");
}

int Shader::UniformIndex(std::string_view name) const {
    for (size_t i = 0; i < uniforms_.size(); ++i)
        if (uniforms_[i].Name == name) return static_cast<int>(i);
    return -1;
}

// Gives the location recorded by the latest build and does not check the context itself; a call to
// IsValid or Program may rebuild and change it.
GLint Shader::Location(std::string_view name) const {
    int i = UniformIndex(name);
    return i < 0 ? -1 : uniforms_[static_cast<size_t>(i)].Location;
}
