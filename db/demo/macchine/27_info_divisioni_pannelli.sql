-- Demo catalogue: panel divisions (omega profiles) of a few section kinds. Face codes 1-6 are the
-- walls, -1/-3 the door side and the other side, -5 a ring at the neighbour; position -2 is the
-- section end; ORIZZONTALE 1 a profile along the unit (length and height formulas).
INSERT INTO [INFO DIVISIONI PANNELLI] (IDDIVISIONE, IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, [ORDER], ORIZZONTALE, LUNGHEZZA, ALTEZZA, TIPOPROFILO, NOTE) VALUES (1, 21, -5, '-2', '', 1, 0, '0', '0', 0, 'Anello a fine ventilatore');
INSERT INTO [INFO DIVISIONI PANNELLI] (IDDIVISIONE, IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, [ORDER], ORIZZONTALE, LUNGHEZZA, ALTEZZA, TIPOPROFILO, NOTE) VALUES (2, 3, -1, '-2', '', 1, 0, '0', '0', 0, 'Profilo lato ispezione a fine batteria');
INSERT INTO [INFO DIVISIONI PANNELLI] (IDDIVISIONE, IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, [ORDER], ORIZZONTALE, LUNGHEZZA, ALTEZZA, TIPOPROFILO, NOTE) VALUES (3, 3, -3, '-2', '', 2, 0, '0', '0', 0, 'Profilo lato opposto a fine batteria');
INSERT INTO [INFO DIVISIONI PANNELLI] (IDDIVISIONE, IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, [ORDER], ORIZZONTALE, LUNGHEZZA, ALTEZZA, TIPOPROFILO, NOTE) VALUES (4, 26, -1, '0', '@ALT@>1600', 1, 1, '=@LEN@', '=@ALT@/2', 0, 'Rinforzo orizzontale lato porta');
INSERT INTO [INFO DIVISIONI PANNELLI] (IDDIVISIONE, IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, [ORDER], ORIZZONTALE, LUNGHEZZA, ALTEZZA, TIPOPROFILO, NOTE) VALUES (5, 11, 5, '=@LEN@/2', '@LEN@>600', 1, 0, '0', '0', 0, 'Profilo a meta del tetto');
-- The sections with a door close their door panel with a profile at their end on the door side
-- (demo data): the inspection section's door and the cell filter's filter door.
INSERT INTO [INFO DIVISIONI PANNELLI] (IDDIVISIONE, IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, [ORDER], ORIZZONTALE, LUNGHEZZA, ALTEZZA, TIPOPROFILO, NOTE) VALUES (6, 26, -1, '-2', '', 2, 0, '0', '0', 0, 'Profilo lato porta a fine ispezione');
INSERT INTO [INFO DIVISIONI PANNELLI] (IDDIVISIONE, IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, [ORDER], ORIZZONTALE, LUNGHEZZA, ALTEZZA, TIPOPROFILO, NOTE) VALUES (7, 10, -1, '-2', '', 1, 0, '0', '0', 0, 'Profilo lato porta a fine filtro (porta filtri)');
INSERT INTO [INFO DIVISIONI PANNELLI] (IDDIVISIONE, IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, [ORDER], ORIZZONTALE, LUNGHEZZA, ALTEZZA, TIPOPROFILO, NOTE) VALUES (9, 9, -1, '-2', '', 1, 0, '0', '0', 0, 'Profilo lato porta a fine filtro a carbone');
-- A filter at the start of a mirrored part (its air runs towards the module start) closes its
-- door at its far end: the section's start in its air's direction (demo data).
INSERT INTO [INFO DIVISIONI PANNELLI] (IDDIVISIONE, IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, [ORDER], ORIZZONTALE, LUNGHEZZA, ALTEZZA, TIPOPROFILO, NOTE) VALUES (8, 10, -1, '-1', 'ISPRIMA(1)', 2, 0, '0', '0', 0, 'Profilo lato porta a fine filtro in una parte ribaltata');
-- A housed fan's door panel (demo data): a door-side profile at its start where the section
-- before it brings none, and one at the door length past the door's start.
INSERT INTO [INFO DIVISIONI PANNELLI] (IDDIVISIONE, IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, [ORDER], ORIZZONTALE, LUNGHEZZA, ALTEZZA, TIPOPROFILO, NOTE) VALUES (10, 21, -1, '-1', '@TIPOFAN@<2', 2, 0, '0', '0', 0, 'Profilo lato porta a inizio ventilatore a cassa');
INSERT INTO [INFO DIVISIONI PANNELLI] (IDDIVISIONE, IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, [ORDER], ORIZZONTALE, LUNGHEZZA, ALTEZZA, TIPOPROFILO, NOTE) VALUES (11, 21, -1, '=@LENPORTA@+@OMEGA@*ISOMEGA(-2)', '@TIPOFAN@<2', 3, 0, '0', '0', 0, 'Profilo lato porta a fine porta del ventilatore a cassa');
