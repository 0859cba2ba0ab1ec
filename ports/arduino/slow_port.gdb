# SPDX-FileCopyrightText: 2026 the array_search authors
# SPDX-License-Identifier: MIT
# For run-on-uno -x: a serial port still sending the last line's CR LF when
# the sketch is done. The emulated port sends each character at once, so the
# transmit buffer is never used; here, at the last CR, interrupts go off and
# the CR is put in the buffer by hand, in place of the write, and the LF that
# follows joins it there. The sketch must then wait for the buffer: at its
# second look (the third call of availableForWrite, the first being the
# measure of the empty buffer), interrupts come on again and the port sends
# both. A sketch that exits without waiting loses the CR LF.
break HardwareSerial::write if c == 13
ignore 2 7
commands 2
  silent
  set var Serial._tx_buffer[Serial._tx_buffer_head] = c
  set var Serial._tx_buffer_head = (Serial._tx_buffer_head + 1) % sizeof(Serial._tx_buffer)
  set $SREG = $SREG & 0x7f
  return (size_t) 1
  delete 2
  continue
end
set $looks = 0
break HardwareSerial::availableForWrite
commands 3
  silent
  set $looks = $looks + 1
  if $looks == 3
    set $SREG = $SREG | 0x80
    delete 3
  end
  continue
end
