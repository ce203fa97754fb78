// The 2D triangles over the picture, in screen pixels.
VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 uPixelSize;  // xy: 2 / size, with y negative because pixels count down; zw: -1, 1

void main() {
  gl_Position = vec4(aPosition.xy * uPixelSize.xy + uPixelSize.zw, 0.0, 1.0);
  vColor = aColor;
#ifdef TEXTURED
  vUv = aUv;
#endif
}
#else
uniform sampler2D uImage;

void main() {
  oColor = vColor;
#ifdef TEXTURED
  oColor *= texture(uImage, vUv);
#endif
}
#endif
