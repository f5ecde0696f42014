uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;  // premultiplied; with no alpha it adds light
out vec4 fragColor;

void main() {
  vec4 texel = texture(uTexture, vUv);
  fragColor = vColor * vec4(texel.rgb * texel.a, texel.a);
}
