in vec4 vColor;
out vec4 fragColor;

#if TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif

#if SHADOW_TAPS > 0
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
in vec3 vSunlight;
in vec3 vShadowPoint;

float Tap(float x, float y) { return texture(uShadowMap, vShadowPoint + vec3(x, y, 0.0) * uShadowTexel); }

float Sunshine() {
#if SHADOW_TAPS == 1
  return Tap(0.0, 0.0);
#elif SHADOW_TAPS == 2
  return (Tap(0.5, 0.5) + Tap(-0.5, -0.5)) * 0.5;
#else
  return (Tap(0.9, 0.4) + Tap(-0.4, 0.9) + Tap(-0.9, -0.4) + Tap(0.4, -0.9)) * 0.25;
#endif
}
#endif

void main() {
  fragColor = vColor;
#if SHADOW_TAPS > 0
  fragColor.rgb += vSunlight * Sunshine();
#endif
#if TEXTURED
  vec4 texel = texture(uTexture, vUv);
  fragColor *= vec4(texel.rgb * texel.a, texel.a);
#endif
}
