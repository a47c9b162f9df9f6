/*
 * Holds the GLSL text of the renderer's vertex and fragment pairs, compiled at run time, so a
 * mistake shows in the log and not in the build. Within a pair, `out` and `in` variables must
 * agree in name and type; attribute locations and uniform names must match what the drawing code
 * supplies. `#version` has to come first, so each text starts right after the opening bracket. The
 * lit and shadow programs depend on each other: both must get the same uShadowMatrix, or the
 * depths compared do not belong together.
 */
#include "engine/render/shader_sources.h"

namespace engine::render::shaders {

// Colours are given in display space; light adds up in (roughly) linear space, squared in
// and rooted out, which is cheap on a software rasteriser and close enough to gamma 2.2.

const std::string_view kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
uniform vec3 uExtent;
uniform int uProjectFaces;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vec2 metres;
  if (uProjectFaces == 1) {
    // Boxes and planes: each face maps its own two axes, from the shape's corner, so bricks
    // and windows keep their size and line up with the bottom of a building.
    vec3 p = (aPosition + 0.5) * uExtent;
    vec3 n = abs(aNormal);
    metres = n.x > 0.5 ? p.zy : (n.y > 0.5 ? p.xz : p.xy);
  } else {
    metres = aUv * vec2(3.14159 * uExtent.x, uExtent.y);
  }
  vUv = metres * uUvScale + uUvOffset;
  vec4 shadow = uShadowMatrix * world;
  vShadow = shadow.xyz / shadow.w * 0.5 + 0.5;
  gl_Position = uViewProjection * world;
}
)";

// Colours are squared before light is added and the sum is rooted at the end; fog is mixed in
// after the root because its colour is already in display space. Outside the shadow map's box the
// sun counts as visible. Inside, 6 lit taps of 9 at strength 0.5 give mix(1, 0.667, 0.5) = 0.83.
// The depth bias grows from 0.0015 to 0.004 as a surface turns away from the sun, where one texel
// spans more depth and the surface would shadow itself. With uUnlit at 1 the squaring and rooting
// cancel out, leaving the given colour before fog.
const std::string_view kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vShadow;
uniform vec4 uColour;
uniform sampler2D uTexture;
uniform highp sampler2D uShadowMap;
uniform float uShadowStrength;
uniform int uShadowTaps;
uniform vec3 uTowardsSun;
uniform vec3 uSunColour;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
uniform vec3 uCameraPosition;
uniform float uUnlit;
out vec4 fragColour;

float litFrom(vec2 at, float depth) { return depth <= texture(uShadowMap, at).r ? 1.0 : 0.0; }

// uShadowTaps reads of the shadow map round the pixel: 9 (a 3 x 3 block), 4 (2 x 2, half a
// texel either side) or 1.
float sunVisibility(float facing) {
  if (uShadowStrength <= 0.0 || any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
  float depth = vShadow.z - mix(0.004, 0.0015, facing);
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float lit = 0.0;
  if (uShadowTaps >= 9) {
    for (int x = -1; x <= 1; ++x) {
      for (int y = -1; y <= 1; ++y) lit += litFrom(vShadow.xy + vec2(x, y) * texel, depth);
    }
    lit /= 9.0;
  } else if (uShadowTaps >= 4) {
    lit = (litFrom(vShadow.xy + vec2(-0.5, -0.5) * texel, depth) + litFrom(vShadow.xy + vec2(0.5, -0.5) * texel, depth) +
           litFrom(vShadow.xy + vec2(-0.5, 0.5) * texel, depth) + litFrom(vShadow.xy + vec2(0.5, 0.5) * texel, depth)) /
          4.0;
  } else {
    lit = litFrom(vShadow.xy, depth);
  }
  return mix(1.0, lit, uShadowStrength);
}

void main() {
  vec4 albedo = uColour * texture(uTexture, vUv);
  vec3 base = albedo.rgb * albedo.rgb;
  vec3 normal = normalize(vNormal);
  if (!gl_FrontFacing) normal = -normal;
  float facing = max(dot(normal, uTowardsSun), 0.0);
  float sun = facing * sunVisibility(facing);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
  vec3 toEye = normalize(uCameraPosition - vWorld);
  float highlight = pow(max(dot(normal, normalize(uTowardsSun + toEye)), 0.0), 24.0) * 0.12 * sun;
  float rim = pow(1.0 - max(dot(normal, toEye), 0.0), 3.0) * 0.08;
  vec3 sunLinear = uSunColour * uSunColour;
  vec3 lit = base * (ambient * ambient + sunLinear * sun) + sunLinear * highlight + rim * ambient;
  lit = mix(lit, base, uUnlit);
  float distance = length(uCameraPosition - vWorld);
  float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  fragColour = vec4(mix(sqrt(lit), uFogColour, fog * fog), albedo.a);
}
)";

// Places a point with the same product that kLitVertex uses for vShadow. The lit stage then moves
// the result from -1..1 to 0..1, the range of stored depth: 0.2 becomes 0.6.
const std::string_view kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uShadowMatrix;
uniform mat4 uModel;
void main() { gl_Position = uShadowMatrix * uModel * vec4(aPosition, 1.0); }
)";

// Depth is written without any help from the shader, but OpenGL ES needs a fragment stage to link.
const std::string_view kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Needs no vertex buffer: vertices 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the screen. Its depth is the far plane, so against a buffer cleared to 1 it passes
// GL_LEQUAL but not GL_LESS.
const std::string_view kSkyVertex = R"(#version 300 es
out vec2 vClip;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vClip = corner * 2.0 - 1.0;
  gl_Position = vec4(vClip, 1.0, 1.0);
}
)";

// The far point minus the near point of a pixel gives its view direction, so the camera's position
// drops out. Below the horizon the ground colour is reached at up = -0.25. Two powers of the sun's
// angle make a small disc and a wide glow. Each cloud octave is half as strong and about twice as
// fine as the one before; with none the sum is 0 and no cloud shows. Adding 0.18 keeps the
// division finite near the horizon, where the clouds also fade out.
const std::string_view kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uTowardsSun;
uniform vec3 uSunColour;
uniform float uRotation;
uniform int uCloudOctaves;
out vec4 fragColour;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}
float clouds(vec2 p) {
  float sum = 0.0;
  float amplitude = 0.55;
  for (int octave = 0; octave < uCloudOctaves; ++octave) {
    sum += noise(p) * amplitude;
    p = p * 2.03 + vec2(17.0, 9.0);
    amplitude *= 0.5;
  }
  return sum;
}

void main() {
  vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
  float up = direction.y;
  vec3 colour = up >= 0.0 ? mix(uHorizon, uZenith, pow(clamp(up, 0.0, 1.0), 0.6))
                          : mix(uHorizon, uGround, clamp(-up * 4.0, 0.0, 1.0));
  float sunAngle = max(dot(direction, uTowardsSun), 0.0);
  colour += uSunColour * (pow(sunAngle, 900.0) * 1.5 + pow(sunAngle, 12.0) * 0.18);
  if (up > 0.0) {
    float turn = radians(uRotation);
    vec2 level = mat2(cos(turn), -sin(turn), sin(turn), cos(turn)) * direction.xz;
    vec2 onDome = level / (up + 0.18) * 1.6;
    float cover = smoothstep(0.48, 0.78, clouds(onDome));
    colour = mix(colour, vec3(1.0), cover * 0.85 * smoothstep(0.0, 0.12, up));
  }
  fragColour = vec4(colour, 1.0);
}
)";

// The quad itself is not turned, only the pattern coordinates: vCorner stays upright so the light
// from above stays above. With corners at -1 and 1, a size of 2 reaches 1 either side of the
// centre. The fragment stage multiplies colour by alpha itself, so it suits blending with GL_ONE
// and GL_ONE_MINUS_SRC_ALPHA: glow 1 puts out alpha 0 and only adds light, glow 0 covers.
const std::string_view kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aCentre;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aSize;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec2 aGlowAndSeed;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec2 vTurned;
out vec4 vColour;
out vec2 vGlowAndSeed;
void main() {
  // Each puff is turned its own way, so a cloud of them never shows a pattern.
  float turn = aGlowAndSeed.y * 6.2832;
  vec2 turned = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * aCorner;
  vec3 world = aCentre + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aSize * 0.5;
  vCorner = aCorner;
  vTurned = turned;
  vColour = aColour;
  vGlowAndSeed = aGlowAndSeed;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// A soft, lumpy puff: thick in the middle, thinning to nothing at a wavy rim. Covering puffs
// are lit a little from above; glowing ones have a hot, pale heart.
const std::string_view kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec2 vTurned;
in vec4 vColour;
in vec2 vGlowAndSeed;
out vec4 fragColour;
void main() {
  float r = length(vCorner);
  if (r >= 1.0) discard;
  float seed = vGlowAndSeed.y * 40.0;
  float angle = atan(vTurned.y, vTurned.x);
  float lumps = 0.12 * sin(angle * 3.0 + seed) + 0.08 * sin(angle * 5.0 - seed * 1.7);
  float rim = 0.82 + lumps;
  float body = 1.0 - smoothstep(rim * 0.5, rim, r);
  float inner = 0.85 + 0.15 * sin(vTurned.x * 4.0 + seed) * sin(vTurned.y * 4.0 - seed);
  float alpha = vColour.a * body * inner;
  if (alpha <= 0.003) discard;
  float glow = vGlowAndSeed.x;
  vec3 lit = vColour.rgb * mix(0.78, 1.08, vCorner.y * 0.5 + 0.5);
  vec3 hot = mix(vColour.rgb, vec3(1.0, 0.97, 0.85), (1.0 - smoothstep(0.0, 0.55, r)) * 0.35);
  vec3 colour = mix(lit, hot, glow);
  fragColour = vec4(colour * alpha, alpha * (1.0 - glow));
}
)";

// uRect is x, y, width and height in pixels from the top left; the negative factor turns y over
// for clip space. On a 1280 x 720 screen, pixel (320, 180) becomes (-0.5, 0.5). aCorner runs from
// 0 to 1.
const std::string_view kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
uniform vec4 uUvRect;
out vec2 vLocal;
out vec2 vUv;
void main() {
  vec2 pixel = uRect.xy + aCorner * uRect.zw;
  vLocal = aCorner * uRect.zw;
  vUv = uUvRect.xy + aCorner * uUvRect.zw;
  gl_Position = vec4(pixel / uScreen * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
}
)";

// `outside` is the distance in pixels to the rounded edge, negative within. For a 100 x 40
// rectangle of radius 8, the middle of the left side has q = (50 - 42, 0 - 12) = (8, -12), so
// outside = 8 + 0 - 8 = 0 and coverage is 0.5, which smooths the edge over one pixel. A border of
// 2 is full from 1.5 pixels inside outwards. Colour is not multiplied by alpha here, unlike the
// particles.
const std::string_view kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec2 vUv;
uniform vec4 uRect;
uniform vec4 uColour;
uniform vec4 uBorderColour;
uniform float uRadius;
uniform float uBorder;
uniform vec4 uShade;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
  vec2 half_size = uRect.zw * 0.5;
  vec2 q = abs(vLocal - half_size) - (half_size - vec2(uRadius));
  float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
  float coverage = clamp(0.5 - outside, 0.0, 1.0);
  if (coverage <= 0.0) discard;
  vec4 colour = uColour * texture(uTexture, vUv);
  float shade = mix(uShade.x, uShade.y, vLocal.y / max(uRect.w, 1.0));
  colour.rgb *= shade;
  float inBorder = uBorder > 0.0 ? clamp(outside + uBorder + 0.5, 0.0, 1.0) : 0.0;
  colour = mix(colour, uBorderColour, inBorder * uBorderColour.a);
  fragColour = vec4(colour.rgb, colour.a * coverage);
}
)";

}  // namespace engine::render::shaders
