// A gradient from the fog at the horizon to the zenith, with a glow round the sun. It is drawn on a
// dome round the eye, behind everything.
VARYING vec3 vColor;

#ifdef VERTEX
void main() {
  vec3 direction = normalize(aPosition);
  gl_Position = (uViewProjection * vec4(direction, 0.0)).xyww;
  float low = 1.0 - max(direction.y, 0.0);
  float sunward = max(dot(direction, uSunDirection.xyz), 0.0);
  float aboveFog = smoothstep(0.0, 0.12, direction.y);
  vColor = mix(uZenithColor.rgb, uFogColor.rgb, pow(low, 4.0)) + uSunColor.rgb * pow(sunward, 8.0) * 0.45 * aboveFog;
}
#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
