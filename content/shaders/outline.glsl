// A glowing outline round a mesh: the surface pushed out along its normals by `_LineSize` metres, bright
// where it turns away from the eye and clear where it faces it, in `_Color`. Drawn blended, over the mesh.
VARYING vec3 vNormal;
VARYING vec3 vView;

#ifdef VERTEX
uniform float _LineSize;

void main() {
  mat3x4 rows = WorldRows();
  vNormal = WorldNormal(rows);
  vec3 world = WorldPosition(rows) + normalize(vNormal) * _LineSize;
  vView = uEye.xyz - world;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
uniform vec4 _Color;

void main() {
  float facing = abs(dot(normalize(vNormal), normalize(vView)));
  float rim = smoothstep(0.15, 0.65, 1.0 - facing);
  oColor = vec4(_Color.rgb, _Color.a * rim);
}
#endif
