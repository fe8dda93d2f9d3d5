-- Demo catalogue: run-time numeric parameters. A row overrides the program's built-in value of
-- the same key.
INSERT INTO [VALORI STANDARD] (IDVALORE, CHIAVE, VALORE, DESCRIZIONE) VALUES (1, 'TOLERANCESTDEBM', 5, 'Tolleranza % sulla potenza del motore dei ventilatori plug');
-- MINTAMPFILTROX: the demo casings' filter faces are laid out so that the cells fill them up to a
-- few millimetres (a 1170 mm face takes 592 + 2 x 287 and leaves 4 mm); a candidate whose leftover
-- width is below twice this value gives up its second cells, so a larger demo value would leave
-- every demo filter with its main cells alone.
INSERT INTO [VALORI STANDARD] (IDVALORE, CHIAVE, VALORE, DESCRIZIONE) VALUES (2, 'MINTAMPFILTROX', 2, 'Larghezza minima (mm) di un tamponamento accanto alle celle filtranti');
INSERT INTO [VALORI STANDARD] (IDVALORE, CHIAVE, VALORE, DESCRIZIONE) VALUES (3, 'CONTROLLALIMITIFILTRI', 0, '1 = controllo della portata dei prefiltri attivo');
INSERT INTO [VALORI STANDARD] (IDVALORE, CHIAVE, VALORE, DESCRIZIONE) VALUES (4, 'EXTRATEMPOFONDO', 10, 'Maggiorazione % del tempo di montaggio del fondo');
INSERT INTO [VALORI STANDARD] (IDVALORE, CHIAVE, VALORE, DESCRIZIONE) VALUES (5, 'VALUTAPREZZI', 11, 'Valuta del listino');
INSERT INTO [VALORI STANDARD] (IDVALORE, CHIAVE, VALORE, DESCRIZIONE) VALUES (6, 'VELFRONTALE', 2.5, 'Velocita frontale di riferimento (m/s) delle taglie demo');
