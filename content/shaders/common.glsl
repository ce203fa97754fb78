// Put in front of every shader, in both stages. See docs/formats/render.md.
precision highp float;
precision highp sampler2DShadow;

const int kPointLights = 4;

layout(std140) uniform Frame {
  mat4 uViewProjection;
  mat4 uShadowMatrix;    // world -> the near shadow box, -1..1 across and 0..1 in depth
  vec4 uNearShadow;      // scale and offset from there into the atlas
  vec4 uFarShadow;
  vec4 uEye;             // w: game time
  vec4 uSunDirection;    // toward the sun
  vec4 uSunColor;        // w: shadow strength
  vec4 uSkyAmbient;
  vec4 uGroundAmbient;
  vec4 uZenithColor;
  vec4 uFogColor;        // also the sky at the horizon
  vec4 uFogRange;        // fog = depth * x + y
  vec4 uNight;           // x: 0 by day, 1 at night; how brightly _GlowColor shines
  vec4 uLightPosition[kPointLights];  // w: 1 / range^2
  vec4 uLightColor[kPointLights];
};

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 9) in vec4 aTint;

#ifdef SKINNED
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform vec4 uBones[3 * MAX_BONES];

mat3x4 Bone(float joint) {
  int row = 3 * int(joint);
  return mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]);
}
mat3x4 WorldRows() {
  return Bone(aJoints.x) * aWeights.x + Bone(aJoints.y) * aWeights.y + Bone(aJoints.z) * aWeights.z +
         Bone(aJoints.w) * aWeights.w;
}
#else
layout(location = 6) in mat3x4 aWorldRows;
mat3x4 WorldRows() { return aWorldRows; }
#endif

vec3 WorldPosition(mat3x4 rows) { return vec4(aPosition, 1.0) * rows; }

// The cofactor matrix keeps normals true under uneven scale.
vec3 WorldNormal(mat3x4 rows) {
  vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
  vec3 yz = cross(y, z);
  return normalize(aNormal * mat3(yz, cross(z, x), cross(x, y)) * sign(dot(x, yz)));
}

// Linear in depth, so that it interpolates exactly over huge triangles. Clamp it per pixel.
float FogAmount(vec4 clip) { return clip.w * uFogRange.x + uFogRange.y; }
#else
#define VARYING in
out vec4 oColor;
uniform sampler2DShadow uShadowMap;

// One look-up serves both shadow boxes: they share a direction, a depth range and a texture.
float Sunlit(vec3 at) {
  vec4 box = max(abs(at.x), abs(at.y)) < 0.99 ? uNearShadow : uFarShadow;
  return texture(uShadowMap, vec3(at.xy * box.xy + box.zw, at.z));
}

vec3 Fogged(vec3 color, float amount) { return mix(color, uFogColor.rgb, clamp(amount, 0.0, 1.0)); }
#endif
