// A cube map round the eye, behind everything: the sky dome samples `_Tex` by the direction it looks.
VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
  vDirection = normalize(aPosition);
  gl_Position = (uViewProjection * vec4(vDirection, 0.0)).xyww;
}
#else
uniform samplerCube _Tex;
uniform vec4 _TintColor;

void main() { oColor = vec4(texture(_Tex, normalize(vDirection)).rgb * _TintColor.rgb, 1.0); }
#endif
