// A beam along a line ribbon: u runs from the emitter (0) to the far end (1), v across. The beam is drawn
// only up to _BeamLength of its run, so it can grow out of the muzzle; bright knots slide along it as
// _AddTex changes, and it is hot white in the middle and coloured at the rim.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vFog;

#ifdef VERTEX
uniform vec4 _Color;
uniform float _NoFog;

void main() {
  gl_Position = uViewProjection * vec4(WorldPosition(WorldRows()), 1.0);
  vColor = aColor * aTint * _Color;
  vUv = aUv;
  vFog = clamp(FogAmount(gl_Position), 0.0, 1.0) * (1.0 - _NoFog);
}
#else
uniform float _BeamLength;  // the drawn part of the run, 0..1
uniform float _AddTex;      // the scroll of the pattern along the run
uniform float _Tiling;      // knots along the whole run

void main() {
  if (vUv.x > _BeamLength) discard;
  float across = abs(vUv.y * 2.0 - 1.0);
  float body = 1.0 - across * across;
  float run = vUv.x * _Tiling + _AddTex;
  float knots = 0.55 + 0.3 * sin(run * 6.2832) + 0.15 * sin(run * 17.0 + 1.3);
  float core = smoothstep(0.45, 0.0, across);
  vec3 rgb = mix(vColor.rgb, vec3(1.0), core * 0.5) * (0.4 + knots);
  oColor = vec4(rgb, vColor.a * body * (1.0 - vFog));
}
#endif
