/*
 * Checks the rendering layer against a real GL device by drawing and then reading texels back.
 * Tests usually build a shader from source text, wrap it in a Material, draw it into a small
 * RenderTexture and compare the result of Graphics::ReadColors with values worked out by hand.
 * Format overrides, the pool of temporary textures and the content cache folder are static state
 * shared by the tests in a process, so whatever a test changes there has to be put back. Expected
 * colours are taken at texel centres, which is why the targets are only a few texels wide.
 */
#include "platform/core/ContentCache.h"
#include "platform/core/Files.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Window.h"
#include "support/GlTest.h"
#include "support/TestWorld.h"

#include <string>
#include <vector>

namespace {
class GraphicsTest : public GlTest {
protected:
    void TearDown() override {
        // Overrides are static and would outlast the test that set them: the `false` values from
        // the fallback test would otherwise steer the format choice of later tests.
        for (auto f :
             {RenderTextureFormat::RGBA8, RenderTextureFormat::RGBA16F, RenderTextureFormat::RGBA32F})
            RenderTexture::OverrideFormatSupport(f, std::nullopt);
        // Released textures stay in a static pool, so without this a later test could be handed
        // one made here. It runs before the base class's teardown, while the fixture is still
        // fully set up.
        RenderTexture::ClearTemporaryPool();
        GlTest::TearDown();
    }
};

// Uses EXPECT, not ASSERT, so one bad texel reports all its wrong channels, and `where` tells
// which texel or case it was.
void ExpectColor(const Color& got, const Color& want, float tolerance, const std::string& where) {
    EXPECT_NEAR(got.r, want.r, tolerance) << where;
    EXPECT_NEAR(got.g, want.g, tolerance) << where;
    EXPECT_NEAR(got.b, want.b, tolerance) << where;
    EXPECT_NEAR(got.a, want.a, tolerance) << where;
}

// Returns null after recording a failure, since gtest's ASSERT macros cannot be used in a function
// that returns a value; the caller has to stop on null itself. The fixed shader name also decides
// the cache entry, `program-test_pass.glsl`, that the cache test looks for.
std::shared_ptr<Shader> PassShader(const std::string& body) {
    std::string error;
    auto shader = Shader::FromSource("test_pass.glsl", body, &error);
    EXPECT_TRUE(shader) << error;
    return shader;
}
}  // namespace

TEST_F(GraphicsTest, EveryFormatClearsCopiesAndReadsBackExactly) {
    struct Case {
        RenderTextureFormat format;
        Color clear;  // floats keep values outside 0..1; RGBA8 gets values on its 1/255 grid
    };
    // Each value can be held exactly by its format (51/255 is byte 51; 2.5, -1 and 0.25 are exact
    // in half floats), which is what lets the comparison below use a tolerance of 1e-6.
    for (const Case& c : {Case{RenderTextureFormat::RGBA8, Color(51 / 255.0f, 1.0f, 0.0f, 204 / 255.0f)},
                          Case{RenderTextureFormat::RGBA16F, Color(2.5f, -1.0f, 0.25f, 1.0f)},
                          Case{RenderTextureFormat::RGBA32F, Color(2.5f, -1.0f, 0.125f, 0.75f)}}) {
        const std::string name = ToString(c.format);
        RenderTexture a(4, 4, 0, c.format), b(4, 4, 0, c.format);
        ASSERT_TRUE(a.Create()) << name;
        EXPECT_EQ(a.Format(), c.format) << name;  // this device renders to all three
        Graphics::Clear(a, c.clear);
        // Black differs from every clear colour above, so a copy that did nothing would be
        // noticed.
        Graphics::Clear(b, Color::Black());
        Graphics::CopyTexture(a, b);
        std::vector<Color> texels = Graphics::ReadColors(b);
        ASSERT_EQ(texels.size(), 16u) << name;
        for (const Color& t : texels) ExpectColor(t, c.clear, 1e-6f, name);

        // Read-back into RGB24 clamps to 0..1 and rounds to bytes.
        auto rgb = Graphics::ReadPixels(b);
        ASSERT_TRUE(rgb) << name;
        EXPECT_EQ(rgb->Format(), TextureFormat::RGB24);
        // RGB24 has no alpha, so 1 is expected there. For RGBA16F, 2.5 becomes 1, -1 becomes 0,
        // and 0.25 becomes byte 64, or 0.25098: off by about 0.001, inside the half-byte tolerance
        // of 0.00196.
        const Color clamped(MathUtil::Clamp01(c.clear.r), MathUtil::Clamp01(c.clear.g),
                            MathUtil::Clamp01(c.clear.b), 1.0f);
        ExpectColor(rgb->GetPixel(3, 2), clamped, 0.5f / 255.0f, name);
    }
    // Clearing, copying and reading back must not leave one of the loop's textures bound, as those
    // are destroyed by now.
    EXPECT_EQ(Graphics::ActiveRenderTarget(), nullptr);

    // A texture the device cannot make (wider than any GL limit) reads back as nothing, not as the
    // window's pixels.
    RenderTexture impossible(1 << 20, 1, 0, RenderTextureFormat::RGBA8);
    EXPECT_FALSE(impossible.Create());
    EXPECT_FALSE(Graphics::ReadPixels(impossible));
    EXPECT_TRUE(Graphics::ReadColors(impossible).empty());
    // The window is made black first, so red found in it afterwards can only come from the clear
    // meant for `impossible`.
    Graphics::SetRenderTarget(nullptr);
    Graphics::Clear(Color::Black());
    Graphics::Clear(impossible, Color(1, 0, 0, 1));
    EXPECT_EQ(Window::Capture().Texel(0, 0)[0], 0) << "the window was cleared instead";
}

TEST_F(GraphicsTest, FullTexturePassWritesWhatItsShaderComputes) {
    auto shader = PassShader(
        "#version 300 es\nuniform float _Value;\nuniform vec4 _Tint;\nin vec2 vUv;\nout vec4 fragColor;\n"
        "void main() { fragColor = vec4(vUv, _Value, _Tint.a); }\n");
    ASSERT_TRUE(shader);
    Material m(shader);
    m.SetFloat("_Value", 7.0f);
    m.SetColor("_Tint", Color(0, 0, 0, 0.5f));
    // A float target is needed because `_Value` is 7, which an RGBA8 target would clamp to 1.
    RenderTexture rt(4, 2, 0, RenderTexture::PreferredFloatFormat());
    Graphics::DrawPass(m, rt);
    std::vector<Color> t = Graphics::ReadColors(rt);
    ASSERT_EQ(t.size(), 8u);
    // vUv is interpolated to texel centres: x = 0 gives 0.5 / 4 = 0.125 and x = 3 gives 0.875,
    // while y = 1 gives 0.75. Rows are stored one after the other, starting with the lowest v.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            ExpectColor(t[y * 4 + x], Color((x + 0.5f) / 4, (y + 0.5f) / 2, 7.0f, 0.5f), 1e-3f,
                        "texel " + std::to_string(x) + "," + std::to_string(y));
}

// With the content cache on, a built program's binary is kept there, and the next build of the same
// source comes from it and draws the same; a damaged entry is compiled again; other source is compiled.
TEST_F(GraphicsTest, AProgramIsBuiltAgainFromItsCachedBinary) {
    namespace fs = std::filesystem;
    ContentCache::SetFolder((DataDir() / "cache").string());
    const std::string body = "#version 300 es\nuniform float _Value;\nin vec2 vUv;\nout vec4 fragColor;\n"
                             "void main() { fragColor = vec4(vUv.x, _Value, 0.25, 1.0); }\n";
    auto drawn = [](const std::shared_ptr<Shader>& shader) {
        Material m(shader);
        m.SetFloat("_Value", 0.5f);
        RenderTexture rt(2, 1, 0, RenderTexture::PreferredFloatFormat());
        Graphics::DrawPass(m, rt);
        return Graphics::ReadColors(rt);
    };
    // This first build both fills the cache and supplies the reference colours for the later
    // builds.
    const std::vector<Color> expected = drawn(PassShader(body));
    const auto entry = fs::path(ContentCache::PathOf("program-test_pass.glsl"));
    // A GL ES driver may report no program binary formats at all. Then there is no entry to
    // demand, and the rest of the test still has to hold through plain compiling.
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats > 0) {
        ASSERT_TRUE(fs::exists(entry));
    }
    // The order matters: the intact entry has to be used before the second round cuts its last
    // five bytes.
    for (const char* when : {"cached", "damaged"}) {
        SCOPED_TRACE(when);
        if (std::string(when) == "damaged" && fs::exists(entry)) fs::resize_file(entry, fs::file_size(entry) - 5);
        auto again = PassShader(body);
        ASSERT_TRUE(again);
        // Uniforms must be found by name on a program restored from its binary too, or `_Value`
        // could not be set.
        EXPECT_GE(again->UniformIndex("_Value"), 0);
        const std::vector<Color> got = drawn(again);
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) ExpectColor(got[i], expected[i], 1e-3f, "texel " + std::to_string(i));
    }
    // Same shader name, hence the same cache entry, but different text. Reusing the stale binary
    // would give red 0.25 in the first texel instead of white.
    auto other = PassShader("#version 300 es\nin vec2 vUv;\nout vec4 fragColor;\nvoid main() { fragColor = vec4(1.0); }\n");
    ASSERT_TRUE(other);
    ExpectColor(drawn(other)[0], Color(1, 1, 1, 1), 1e-3f, "other source");
    ContentCache::SetFolder("");
}

TEST_F(GraphicsTest, UnsupportedFormatsFallBackAlongTheChain) {
    using F = RenderTextureFormat;
    EXPECT_TRUE(RenderTexture::SupportsFloat());
    EXPECT_EQ(RenderTexture::PreferredFloatFormat(), F::RGBA16F);
    // Support is withdrawn one format at a time to walk the chain: RGBA16F, then RGBA32F, then
    // RGBA8 when no float format is left.
    RenderTexture::OverrideFormatSupport(F::RGBA16F, false);
    EXPECT_EQ(RenderTexture::PreferredFloatFormat(), F::RGBA32F);
    RenderTexture::OverrideFormatSupport(F::RGBA32F, false);
    EXPECT_FALSE(RenderTexture::SupportsFloat());
    RenderTexture rt(2, 2, 0, F::RGBA16F);
    ASSERT_TRUE(rt.Create());
    EXPECT_EQ(rt.Format(), F::RGBA8);
    // The request is remembered apart from the format actually used.
    EXPECT_EQ(rt.RequestedFormat(), F::RGBA16F);
}

TEST_F(GraphicsTest, PointAndBilinearFilteringSampleDifferently) {
    Texture2D src(2, 1, TextureFormat::RGBA32);
    src.SetPixel(0, 0, Color::Black());
    src.SetPixel(1, 0, Color::White());
    RenderTexture dst(4, 1, 0, RenderTextureFormat::RGBA32F);
    src.SetFilterMode(FilterMode::Point);
    Graphics::Blit(src, dst);
    std::vector<Color> point = Graphics::ReadColors(dst);
    // The same texture is switched after it has already been drawn, so the new mode must also
    // reach a texture in use.
    src.SetFilterMode(FilterMode::Bilinear);
    Graphics::Blit(src, dst);
    std::vector<Color> linear = Graphics::ReadColors(dst);
    ASSERT_EQ(point.size(), 4u);
    // The four target centres fall at u = 0.125, 0.375, 0.625 and 0.875, the two source centres at
    // 0.25 and 0.75. Bilinear at 0.375 gives (0.375 - 0.25) / 0.5 = 0.25, while 0.125 lies outside
    // the centres and stays black.
    const float wantPoint[] = {0, 0, 1, 1}, wantLinear[] = {0, 0.25f, 0.75f, 1};  // clamped at the edges
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(point[i].r, wantPoint[i], 1e-3f) << i;
        EXPECT_NEAR(linear[i].r, wantLinear[i], 1e-2f) << i;
    }
}

TEST_F(GraphicsTest, MaterialInstancesKeepTheirOwnValuesAndUnsetTexturesAreWhite) {
    auto shader = PassShader(
        "uniform sampler2D _MainTex;\nuniform vec4 _Color;\nin vec2 vUv;\nout vec4 fragColor;\n"
        "void main() { fragColor = texture(_MainTex, vUv) * _Color; }\n");
    ASSERT_TRUE(shader);
    Material shared(shader);
    shared.SetColor("_Color", Color(0.5f, 0.5f, 0.5f, 1));
    Material instance(shared);
    instance.SetColor("_Color", Color(1, 0, 0, 1));
    EXPECT_EQ(shared.GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1));
    // `_MainTex` is never set: the property exists because the shader declares it. The draws below
    // come out as plain `_Color` only if the unset texture samples as white.
    EXPECT_TRUE(shared.HasProperty("_MainTex"));
    EXPECT_FALSE(shared.HasProperty("_Missing"));

    RenderTexture rt(2, 2, 0, RenderTextureFormat::RGBA8);
    Graphics::DrawPass(shared, rt);
    ExpectColor(Graphics::ReadColors(rt)[0], Color(0.5f, 0.5f, 0.5f, 1), 1.0f / 255, "shared");
    // Both materials use one shader, so this draw also shows that values from the previous one do
    // not linger.
    Graphics::DrawPass(instance, rt);
    ExpectColor(Graphics::ReadColors(rt)[0], Color(1, 0, 0, 1), 1.0f / 255, "instance");

    // An unset property reads as the shader's default, which is also what it draws with.
    auto defaulted = PassShader(
        "#pragma default _Level 0.25\n#pragma default _Tint 0 0.5 1 1\nuniform float _Level;\n"
        "uniform vec4 _Tint;\nout vec4 fragColor;\nvoid main() { fragColor = vec4(_Level, _Tint.gba); }\n");
    ASSERT_TRUE(defaulted);
    Material fresh(defaulted);
    EXPECT_FLOAT_EQ(fresh.GetFloat("_Level"), 0.25f);
    EXPECT_EQ(fresh.GetColor("_Tint"), Color(0, 0.5f, 1, 1));
    // Asking for a property the shader lacks yields zero rather than a failure.
    EXPECT_FLOAT_EQ(fresh.GetFloat("_Missing"), 0.0f);
    Graphics::DrawPass(fresh, rt);
    // The swizzle `_Tint.gba` skips the red 0 and puts 0.5, 1, 1 after the level of 0.25.
    ExpectColor(Graphics::ReadColors(rt)[0], Color(0.25f, 0.5f, 1, 1), 1.0f / 255, "defaults");
    fresh.SetFloat("_Level", 0.75f);
    EXPECT_FLOAT_EQ(fresh.GetFloat("_Level"), 0.75f);
}

TEST_F(GraphicsTest, BrokenShadersNameTheFileAndCarryTheDriverLog) {
    std::string error;
    EXPECT_FALSE(Shader::FromSource("broken.glsl", "out vec4 fragColor;\nvoid main() { fragColor = nope; }\n",
                                    &error));
    EXPECT_NE(error.find("broken.glsl"), std::string::npos) << error;
    EXPECT_NE(error.find("nope"), std::string::npos) << error;  // the driver's message
    // `error` is reused, but the earlier message has no reason to contain this file name, so
    // leftover text would not satisfy the check.
    EXPECT_FALSE(Shader::Load(std::filesystem::path("/nonexistent/missing.glsl"), &error));
    EXPECT_NE(error.find("missing.glsl"), std::string::npos) << error;
    EXPECT_TRUE(Shader::Find("blit")) << "the built-in shaders load from the assets folder";
}

TEST_F(GraphicsTest, IncludesComeOnlyFromTheShaderFolder) {
    namespace fs = std::filesystem;
    const fs::path root = MakeTempDir("dyehouse-shaders"), folder = root / "shaders";
    fs::create_directories(folder / "lib");
    fs::create_directories(root / "outside");
    const std::string piece = "vec4 Tint() { return vec4(1.0); }\n";
    // The same valid text lies inside and outside the folder, so a refusal can only be due to
    // where the file is, not what it holds.
    for (const fs::path& p : {folder / "lib" / "tint.glsl", root / "outside" / "tint.glsl"})
        Files::WriteText(p.string(), piece);
    // Both links have paths that look contained, without any "..", yet lead outside; checking the
    // include's text alone would let them through.
    fs::create_symlink(root / "outside", folder / "escape");
    fs::create_symlink(root / "outside" / "tint.glsl", folder / "linked.glsl");
    struct Case {
        std::string include;
        bool builds;
    };
    const Case cases[] = {
        {"lib/tint.glsl", true},
        {"./lib/tint.glsl", true},
        {(root / "outside" / "tint.glsl").string(), false},
        {"../outside/tint.glsl", false},
        {"lib/../../outside/tint.glsl", false},
        {"lib/../lib/tint.glsl", false},  // no ".." at all, even one that stays inside
        {"escape/tint.glsl", false},
        {"linked.glsl", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.include);
        Files::WriteText(
            (folder / "pass.glsl").string(),
            "#include \"" + c.include + "\"\nout vec4 fragColor;\nvoid main() { fragColor = Tint(); }\n");
        std::string error;
        EXPECT_EQ(Shader::Load(folder / "pass.glsl", &error) != nullptr, c.builds) << error;
        if (!c.builds) {
            // The include is the first line of pass.glsl, hence `:1:`, and the message must quote
            // the path as written, not as resolved.
            EXPECT_NE(error.find("Shader 'pass.glsl': pass.glsl:1: #include \"" + c.include + "\""),
                      std::string::npos)
                << error;
        }
    }
    // remove_all deletes symbolic links themselves without following them.
    fs::remove_all(root);
}

TEST_F(GraphicsTest, TemporaryTexturesAreReusedBySizeAndFormat) {
    auto a = RenderTexture::GetTemporary(8, 8, 0, RenderTextureFormat::RGBA16F);
    // Set away from the Bilinear expected below, so that the reset on reuse can be seen.
    a->SetFilterMode(FilterMode::Point);
    RenderTexture::ReleaseTemporary(a);
    // The pool holds a texture of the right size but the wrong format, which must not be handed
    // out.
    EXPECT_NE(RenderTexture::GetTemporary(8, 8, 0, RenderTextureFormat::RGBA8), a);
    auto b = RenderTexture::GetTemporary(8, 8, 0, RenderTextureFormat::RGBA16F);
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->GetFilterMode(), FilterMode::Bilinear);
    // Only released textures count: `a` is out again as `b`, and the RGBA8 one was never given
    // back.
    EXPECT_EQ(RenderTexture::TemporaryPoolSize(), 0u);
}

TEST_F(GraphicsTest, DeviceIsReported) {
    EXPECT_EQ(Graphics::DeviceTypeName(), "OpenGLES3");
    EXPECT_NE(Graphics::DeviceVersion().find("OpenGL ES"), std::string::npos);
}
