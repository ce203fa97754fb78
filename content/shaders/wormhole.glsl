// The inside of a tunnel along +Z of its mesh: bands that wind round it and run along it, scrolled by the
// main texture offset (`_MainTex_ST`), and at its far end the world beyond, the cube map `_Exit` seen
// along the way the eye looks. `_Length` is the tunnel's length in mesh units; `_TintColor` colours the
// bands.
VARYING vec3 vLocal;  // the mesh's own position: the angle round the tunnel is taken per pixel
VARYING vec3 vView;
VARYING vec3 vTint;  // the renderer's tint, which the tunnel's animation pulses

#ifdef VERTEX
uniform float _Length;

void main() {
  vec3 world = WorldPosition(WorldRows());
  gl_Position = uViewProjection * vec4(world, 1.0);
  vLocal = vec3(aPosition.xy, aPosition.z / max(_Length, 0.001));
  vView = world - uEye.xyz;
  vTint = aTint.rgb;
}
#else
uniform samplerCube _Exit;
uniform vec4 _TintColor;
uniform vec4 _MainTex_ST;

void main() {
  // The offset turns the bands round the tunnel (x) and runs them along it (y); the tiling counts them.
  float around = atan(vLocal.x, vLocal.y) / 6.2831853;
  float along = vLocal.z;
  float twist = (around + along * 0.75) * _MainTex_ST.x + _MainTex_ST.z;
  float run = along * 6.0 * _MainTex_ST.y + _MainTex_ST.w;
  float bands = 0.5 + 0.5 * sin(6.2831853 * (twist * 5.0 + run));
  float rings = 0.5 + 0.5 * sin(6.2831853 * run * 2.0);
  vec3 tunnel = _TintColor.rgb * (0.35 + 0.65 * bands) + vec3(0.25, 0.5, 1.0) * pow(rings, 8.0);
  vec3 beyond = texture(_Exit, normalize(vView)).rgb;
  // The far part of the tunnel opens onto what lies beyond it.
  float open = smoothstep(0.55, 0.95, along);
  oColor = vec4(mix(tunnel * vTint, beyond, open), 1.0);
}
#endif
