// The full-screen colour effect, which also scales the cameras' picture up to the overlay's size;
// SCALE_ONLY does only that.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D uImage;
uniform vec4 uTint;
uniform vec4 uGrade;  // saturation, contrast, vignette

void main() {
  vec3 color = texture(uImage, vUv).rgb;
#ifdef SCALE_ONLY
  oColor = vec4(color, 1.0);
#else
  color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, uGrade.x);
  color = ((color - 0.5) * uGrade.y + 0.5) * uTint.rgb;
  vec2 offset = vUv - 0.5;
  oColor = vec4(color * (1.0 - uGrade.z * 2.0 * dot(offset, offset)), 1.0);
#endif
}
#endif
