// One Jacobi iteration of the pressure Poisson equation on a unit grid, on the packed grid (see
// fluid_common.glsl): each fragment updates the four cells of its block from five fetches, its own block
// and the four blocks around it.
//
// Half of a frame step's passes are this one, so it reads as little as it can: the neighbours through
// constant texel offsets of the point-filtered pressure (clamped at the edges by the sampler), which
// software renderers fetch fastest. Clamping whole blocks is not clamping cells, so at the grid's edge
// a cell is explicitly its own neighbour, as it is on an unpacked clamped texture.
#include "fluid_common.glsl"
uniform sampler2D _Pressure;
uniform sampler2D _Divergence;
uniform float _Epsilon;  // one cell, in texture coordinates of the full-size fields
uniform float _Alpha;
uniform float _Beta;
in vec2 vUv;

void main() {
    vec4 c = texture(_Pressure, vUv);
    vec4 left = textureOffset(_Pressure, vUv, ivec2(-1, 0));
    vec4 right = textureOffset(_Pressure, vUv, ivec2(1, 0));
    vec4 below = textureOffset(_Pressure, vUv, ivec2(0, -1));
    vec4 above = textureOffset(_Pressure, vUv, ivec2(0, 1));
    int cells = int(round(1.0 / _Epsilon));
    ivec2 first = 2 * ivec2(gl_FragCoord.xy);  // the block's lower-left cell
    bvec2 atStart = equal(first, ivec2(0));
    // The block's second column (row) is the grid's last, or lies outside it on an odd side.
    bvec2 secondAtEnd = greaterThanEqual(first + 1, ivec2(cells - 1));
    // The block's first column (row) is the grid's last (odd side): its cells have no second neighbour.
    bvec2 firstAtEnd = greaterThanEqual(first, ivec2(cells - 1));
    // The four neighbours of each cell of the block, in the block's channel order.
    vec4 l = vec4(atStart.x ? c.r : left.g, c.r, atStart.x ? c.b : left.a, c.b);
    vec4 r = vec4(firstAtEnd.x ? c.r : c.g, secondAtEnd.x ? c.g : right.r, firstAtEnd.x ? c.b : c.a,
                  secondAtEnd.x ? c.a : right.b);
    vec4 b = vec4(atStart.y ? c.r : below.b, atStart.y ? c.g : below.a, c.r, c.g);
    vec4 t = vec4(firstAtEnd.y ? c.r : c.b, firstAtEnd.y ? c.g : c.a, secondAtEnd.y ? c.b : above.r,
                  secondAtEnd.y ? c.a : above.g);
    vec4 divergence = texture(_Divergence, vUv);
    fragColor = (l + r + b + t + _Alpha * divergence) * _Beta;
}
