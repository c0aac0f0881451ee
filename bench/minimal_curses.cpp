// The yardstick for Tavelox's start-up time: about the least a full-screen ncursesw program
// does before its first picture is up. It takes the terminal, fills all 80 x 24 cells (a
// frame in line-drawing characters, text on every row inside it, two colours), shows them
// with one refresh and waits for a key.
#include <curses.h>

#include <clocale>

int main() {
    std::setlocale(LC_ALL, "");
    if (initscr() == nullptr) return 1;
    raw();
    noecho();
    keypad(stdscr, TRUE);
    if (has_colors()) {
        start_color();
        init_pair(1, COLOR_YELLOW, COLOR_BLUE);
        wbkgdset(stdscr, COLOR_PAIR(1));
    }
    constexpr int kColumns = 80, kRows = 24;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            chtype cell = static_cast<chtype>('a' + (row + column) % 26);
            if (row == 0 || row == kRows - 1) cell = ACS_HLINE;
            if (column == 0 || column == kColumns - 1) cell = ACS_VLINE;
            mvaddch(row, column, cell | COLOR_PAIR(1));
        }
    }
    mvaddch(0, 0, ACS_ULCORNER | COLOR_PAIR(1));
    mvaddch(0, kColumns - 1, ACS_URCORNER | COLOR_PAIR(1));
    mvaddch(kRows - 1, 0, ACS_LLCORNER | COLOR_PAIR(1));
    // The bottom-right cell last: curses inserts it without scrolling the terminal.
    mvaddch(kRows - 1, kColumns - 1, ACS_LRCORNER | COLOR_PAIR(1));
    refresh();
    (void)getch();
    endwin();
    return 0;
}
