// A round spot that needs no texture: it fades from the middle of the uv square to its rim.
VARYING vec4 vColor;
VARYING vec2 vOffset;

#ifdef VERTEX
uniform vec4 _Color;
uniform float _NoFog;

void main() {
  gl_Position = uViewProjection * vec4(WorldPosition(WorldRows()), 1.0);
  vColor = aColor * aTint * _Color;
  vColor.a *= 1.0 - clamp(FogAmount(gl_Position), 0.0, 1.0) * (1.0 - _NoFog);
  vOffset = aUv * 2.0 - 1.0;
}
#else
uniform float _Hardness;  // 0 is a glow; 10 is a disc with a crisp rim

void main() {
  float inside = clamp((1.0 - dot(vOffset, vOffset)) * (1.0 + _Hardness), 0.0, 1.0);
  oColor = vec4(vColor.rgb, vColor.a * inside * inside);
}
#endif
