// Flat water: the vertex colour, mirroring the sky at grazing angles, with drifting crests. With
// REFLECTION it also shows a mirrored picture, sampled in screen space through _ProjMatrix.
VARYING vec3 vColor;
VARYING vec3 vToEye;
VARYING float vFog;
#ifdef REFLECTION
VARYING vec4 vReflect;
#endif

#ifdef VERTEX
uniform vec4 _Color;
#ifdef REFLECTION
uniform mat4 _ProjMatrix;
#endif

void main() {
  mat3x4 rows = WorldRows();
  vec3 world = WorldPosition(rows);
#ifdef REFLECTION
  // The matrix takes the object's points without its scale.
  vec3 scale = vec3(length(vec3(rows[0].x, rows[1].x, rows[2].x)), length(vec3(rows[0].y, rows[1].y, rows[2].y)),
                    length(vec3(rows[0].z, rows[1].z, rows[2].z)));
  vReflect = _ProjMatrix * vec4(aPosition * scale, 1.0);
#endif
  gl_Position = uViewProjection * vec4(world, 1.0);
  vColor = aColor.rgb * _Color.rgb * (uSkyAmbient.rgb + uSunColor.rgb * 0.8);
  vToEye = uEye.xyz - world;
  vFog = FogAmount(gl_Position);
}
#else
#ifdef REFLECTION
uniform sampler2D _ReflectionTex;
#endif
// A smooth wave from -1 to 1 with a period of 1, far cheaper than a sine.
vec3 Wave(vec3 phase) {
  vec3 x = abs(fract(phase) * 2.0 - 1.0);
  return x * x * (6.0 - 4.0 * x) - 1.0;
}

void main() {
  vec2 at = uEye.xz - vToEye.xz;
  vec3 swell = Wave(vec3(dot(at, vec2(0.031, 0.012)), dot(at, vec2(-0.017, 0.043)), dot(at, vec2(0.09, -0.07))) +
                    uEye.w * vec3(0.05, 0.07, -0.11));
  vec3 ripple = Wave(vec3(dot(at, vec2(0.05, 0.27)), dot(at, vec2(0.13, 0.19)), dot(at, vec2(-0.11, 0.08))) +
                     swell * 0.3 + uEye.w * vec3(0.16, -0.12, 0.09));
  float height = ripple.x + ripple.y + ripple.z;
  float nearness = inversesqrt(dot(vToEye, vToEye));
  float grazing = 1.0 - abs(vToEye.y) * nearness;
  grazing *= grazing;
  float detail = min(nearness * 45.0, 1.0);
  vec3 color = mix(vColor * (1.0 + 0.025 * height * detail), uZenithColor.rgb, grazing * grazing * 0.35);
#ifdef REFLECTION
  vec2 uv = vReflect.xy / vReflect.w + vec2(ripple.x, ripple.y) * 0.004 * detail;
  vec3 mirrored = texture(_ReflectionTex, uv).rgb;
  color = mix(color, mirrored, 0.3 + 0.4 * grazing);
#endif
  color += (uSkyAmbient.rgb * 0.3 + uSunColor.rgb * 0.4) * clamp((height - 2.3) * 6.0, 0.0, 1.0) * detail;
  oColor = vec4(Fogged(color, vFog), 1.0);
}
#endif
