/* The floor of ktutor's start-up: the least a program on the same shared ncursesw does to
   put a screen up. */
#include <curses.h>

int main(void) {
    initscr();
    addstr("MINIMAL CURSES SCREEN");
    refresh();
    endwin();
    return 0;
}
