#pragma once

#include <cstdint>

// The browser's side of the web family, implemented in web/twinpath_library.js. Coordinates are
// canvas pixels from its top-left corner, y down; colours are 0..1; text is UTF-8.
extern "C" {
void tp_setup();
char* tp_atlas_json();    // malloc'd; the caller frees it
char* tp_query_string();  // malloc'd: location.search
char* tp_languages();     // malloc'd: navigator.languages joined by ':'
void tp_console_line(const char* text);
double tp_now_ms();

double tp_css_width();
double tp_css_height();
double tp_pixel_ratio();
void tp_resize(int width, int height);

void tp_request_frame();
void tp_frame_after(double ms);
void tp_cancel_timer();
void tp_listen();
void tp_gamepad_listen();  // the page's game controllers, polled while one is connected

void tp_clip(float x, float y, float w, float h);
void tp_unclip();
// The cached layer's picture (width x height pixels): drawing goes into it until tp_layer_end;
// tp_layer_copy puts a part of it back on the canvas, where it was.
void tp_layer_begin(int width, int height);
void tp_layer_end();
void tp_layer_copy(float x, float y, float w, float h);
void tp_fill_rect(float x, float y, float w, float h, float r, float g, float b, float a);
void tp_fill_quad(float ma, float mb, float mc, float md, float me, float mf, float w, float h, float r, float g,
                  float b, float a);
void tp_draw_image(int source, float sx, float sy, float sw, float sh, float ma, float mb, float mc, float md,
                   float me, float mf, float w, float h, float r, float g, float b, float a);
double tp_measure_text(const char* text, float pixels, int bold);
void tp_draw_text(const char* text, float pixels, int bold, int align, float lineHeight, float ma, float mb, float mc,
                  float md, float me, float mf, float r, float g, float b, float a);
int tp_upload_pixels(const std::uint32_t* pixels, int width, int height);
void tp_release_pixels(int id);
void tp_read_sheet(int sheet, int x, int y, int width, int height, std::uint32_t* out);
void tp_forget_sheet_pixels();

void tp_audio_register(const char* name, const char* bus, int rate, int channels, const std::int16_t* samples,
                       int count, int loop);
void tp_audio_play(const char* name, float factor);
void tp_audio_stop_bus(const char* bus);
void tp_audio_volume(const char* bus, float volume);  // "" is the master volume

char* tp_storage_get(const char* key);  // malloc'd, or null when absent
int tp_storage_set(const char* key, const char* value);
void tp_storage_remove(const char* key);

void tp_open_url(const char* url);
void tp_leave_page();
int tp_prefers_reduced_motion();
int tp_prefers_high_contrast();
// The browser answers through tp_offer_done(id, outcome) (web_host.cpp).
void tp_copy_text(const char* text, int id);
int tp_can_share();
void tp_share_text(const char* text, int id);
}
