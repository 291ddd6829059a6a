#include "SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

#include <stdexcept>
#include <string>

QColor ColorFromIdent(std::string_view ident)
{
    const QPalette palette = QGuiApplication::palette();
    struct TEntry {
        std::string_view Ident;
        QColor Color;
    };
    const TEntry entries[] = {
        {"clBtnFace", palette.color(QPalette::Button)},
        {"clBtnText", palette.color(QPalette::ButtonText)},
        {"clWindow", palette.color(QPalette::Base)},
        {"clWindowText", palette.color(QPalette::WindowText)},
        {"clHighlight", palette.color(QPalette::Highlight)},
        {"clHighlightText", palette.color(QPalette::HighlightedText)},
        {"clBlack", QColor(0, 0, 0)},
        {"clWhite", QColor(255, 255, 255)},
        {"clRed", QColor(255, 0, 0)},
        {"clGreen", QColor(0, 128, 0)},
        {"clBlue", QColor(0, 0, 255)},
        {"clGray", QColor(128, 128, 128)},
    };
    for (const TEntry& entry : entries)
        if (entry.Ident == ident) return entry.Color;
    throw std::invalid_argument("unknown colour '" + std::string(ident) + "'");
}
