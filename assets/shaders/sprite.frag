uniform sampler2D picture;
uniform float straightAlpha;  // 1 when the picture is not premultiplied

in vec2 texel;
in vec4 tint;  // premultiplied

out vec4 pixel;

void main() {
  vec4 color = texture(picture, texel);
  color.rgb *= mix(1.0, color.a, straightAlpha);
  pixel = color * tint;
}
