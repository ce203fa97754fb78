// A projector's blob: a soft round darkening across its box, on faces turned toward it.
VARYING vec3 vBox;
VARYING float vFacing;

#ifdef VERTEX
uniform mat4 uProjector;

void main() {
  mat3x4 rows = WorldRows();
  vec3 world = WorldPosition(rows);
  gl_Position = uViewProjection * vec4(world, 1.0);
  vec4 box = uProjector * vec4(world, 1.0);
  vBox = box.xyz / box.w;
  // The box's +Z in world space is the direction it projects along.
  vec3 along = normalize(vec3(uProjector[0][2], uProjector[1][2], uProjector[2][2]));
  vFacing = -dot(WorldNormal(rows), along);
}
#else
uniform vec4 _Color;

void main() {
  if (any(greaterThan(abs(vBox), vec3(1.0))) || vFacing <= 0.0) discard;
  float r = length(vBox.xy);
  float blob = 1.0 - smoothstep(0.45, 1.0, r);
  // Fades toward the far end of the box, so a body high above the ground throws a fainter blob.
  float fade = 1.0 - smoothstep(0.3, 1.0, vBox.z * 0.5 + 0.5);
  oColor = vec4(_Color.rgb, _Color.a * blob * fade * min(vFacing * 3.0, 1.0));
}
#endif
