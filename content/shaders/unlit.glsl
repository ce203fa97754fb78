// Vertex colour times texture: particles, lines, sprites, text and anything that shines by itself.
VARYING vec4 vColor;
VARYING float vFog;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform vec4 _MainTex_ST;
uniform float _NoFog;

void main() {
  gl_Position = uViewProjection * vec4(WorldPosition(WorldRows()), 1.0);
  vColor = aColor * aTint * _Color * _TintColor;
  vFog = FogAmount(gl_Position) * (1.0 - _NoFog);
#ifdef TEXTURED
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
}
#else
uniform sampler2D _MainTex;

void main() {
  vec4 color = vColor;
#ifdef TEXTURED
  color *= texture(_MainTex, vUv);
#endif
#ifdef ADDITIVE
  oColor = vec4(color.rgb, color.a * (1.0 - clamp(vFog, 0.0, 1.0)));
#else
  oColor = vec4(Fogged(color.rgb, vFog), color.a);
#endif
}
#endif
