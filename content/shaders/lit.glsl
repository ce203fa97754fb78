// Sun, shadow, two-sided ambient light, emission and fog. All but the shadow and the point lights
// is worked out per vertex: that loses nothing on flat faces and keeps software rendering fast.
VARYING vec3 vShaded;
VARYING vec3 vSun;
VARYING vec3 vShadowAt;
VARYING float vFog;
#ifdef BLENDED
VARYING float vAlpha;
#endif
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef POINT_LIGHTS
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec3 vAlbedo;
#endif
#ifdef CLIP_PLANES
// Where the fragment lies from the three cutting planes' common point (the cube puzzle's skins).
VARYING vec3 vFromPlanes;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec4 _Emissive_Color;
uniform float _Emission;     // how much of its own colour the surface keeps in the dark
uniform float _GroundShade;  // darkens walls toward the foot of the model
uniform vec4 _GlowColor;     // added as the night comes (lit windows), times uNight.x
uniform vec4 _MainTex_ST;
uniform float uReceiveShadows;  // 0 keeps the surface out of every shadow
#ifdef CLIP_PLANES
uniform vec4 _PlaneOrigin;  // world point that the three planes pass through
#endif

const float kShadowNormalOffset = 0.05;
const float kGroundShadeHeight = 9.0;

void main() {
  mat3x4 rows = WorldRows();
  vec3 world = WorldPosition(rows);
  vec3 normal = WorldNormal(rows);
  vec4 albedo = aColor * aTint * _Color;
  gl_Position = uViewProjection * vec4(world, 1.0);

  float facing = dot(normal, uSunDirection.xyz);
  // Faces away from the sun still differ from each other, which keeps shapes readable in the shade.
  vec3 ambient = mix(uGroundAmbient.rgb, uSkyAmbient.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.1 * facing + 0.04 * normal.x);
  ambient *= 1.0 - _GroundShade * (1.0 - clamp(aPosition.y / kGroundShadeHeight, 0.0, 1.0));
  vec3 sun = uSunColor.rgb * sqrt(max(facing, 0.0));
#ifdef _EMISSION
  // Marked for emission, the surface glows in its own colours, as through an emission map of its albedo:
  // a white emission lights it up without washing it out to white.
  vec3 emission = _EmissionColor.rgb * albedo.rgb;
#else
  vec3 emission = _EmissionColor.rgb;
#endif
  vShaded = albedo.rgb * mix(ambient + sun * (1.0 - uSunColor.w), vec3(1.0), _Emission) + emission +
            _Emissive_Color.rgb + _GlowColor.rgb * uNight.x;
  vSun = albedo.rgb * sun * uSunColor.w * (1.0 - _Emission);
  vShadowAt = (uShadowMatrix * vec4(world + normal * kShadowNormalOffset, 1.0)).xyz;
  vShadowAt.z *= uReceiveShadows;
  vFog = FogAmount(gl_Position);
#ifdef BLENDED
  vAlpha = albedo.a;
#endif
#ifdef TEXTURED
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
#ifdef POINT_LIGHTS
  vWorld = world;
  vNormal = normal;
  vAlbedo = albedo.rgb;
#endif
#ifdef CLIP_PLANES
  vFromPlanes = world - _PlaneOrigin.xyz;
#endif
}
#else
uniform sampler2D _MainTex;
#ifdef CLIP_PLANES
// Each plane keeps the side its normal points to, or the other side when its Reverse is 1.
uniform vec4 _Normal1;
uniform vec4 _Normal2;
uniform vec4 _Normal3;
uniform float _Plane1Reverse;
uniform float _Plane2Reverse;
uniform float _Plane3Reverse;

bool Kept(vec4 normal, float reverse) { return dot(vFromPlanes, normal.xyz) * (1.0 - 2.0 * reverse) >= 0.0; }
#endif

void main() {
#ifdef CLIP_PLANES
  if (!Kept(_Normal1, _Plane1Reverse) || !Kept(_Normal2, _Plane2Reverse) || !Kept(_Normal3, _Plane3Reverse)) discard;
#endif
  vec4 color = vec4(vShaded + vSun * Sunlit(vShadowAt), 1.0);
#ifdef POINT_LIGHTS
  for (int i = 0; i < kPointLights; ++i) {
    vec3 toLight = uLightPosition[i].xyz - vWorld;
    float squared = dot(toLight, toLight) + 0.001;
    float reach = max(1.0 - squared * uLightPosition[i].w, 0.0);
    float facing = max(dot(vNormal, toLight) * inversesqrt(squared) * 0.7 + 0.3, 0.0);
    color.rgb += vAlbedo * uLightColor[i].rgb * (reach * reach * facing);
  }
#endif
#ifdef BLENDED
  color.a = vAlpha;
#endif
#ifdef TEXTURED
  color *= texture(_MainTex, vUv);
#endif
  oColor = vec4(Fogged(color.rgb, vFog), color.a);
}
#endif
