// The help documents' source format, turned into one HTML page.
//
//   @title TEXT       the page's title (once, before anything else is shown)
//   @lang CODE        the page's language for the browser ("en", "es", "ca")
//   # TEXT            a section heading
//   - TEXT            an item of a list; items in a row form one list
//   | A | B |         a row of a table; rows in a row form one table, the first
//                     row holds the headings, every row has as many cells
//   TEXT              a paragraph; lines in a row are joined
//   (blank line)      ends a paragraph, list or table
//   ; TEXT            a comment
//
// Text between backquotes (`Ctrl+R`) is a key of the keyboard or mouse.
#pragma once

#include <string>

struct HelpError {
    int line = 0;
    std::string message;
};

// The page; false with the first fault of the source in error. outline (when
// given) gets the page's structure, one block a line: "heading", "paragraph",
// "list N" (items) and "table RxC" (rows and cells), so that the sources of
// different languages can be compared.
bool HelpToHtml(const std::string& source, std::string& html, HelpError& error,
                std::string* outline = nullptr);
