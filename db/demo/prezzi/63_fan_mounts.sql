-- Demo data (invented for the demo archive): the anti-vibration mounts of the fans, rubber (G) and
-- spring (M), for housed fans and plug fans (Z), at the heights of the demo sizes' fan information.
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('AMM_G_50', 'Rubber anti-vibration mount h=50 mm (demo)', 9.80, 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('AMM_M_50', 'Spring anti-vibration mount h=50 mm (demo)', 14.60, 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('AMMZ_G_50', 'Rubber anti-vibration mount, plug fan, h=50 mm (demo)', 11.20, 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('AMMZ_M_50', 'Spring anti-vibration mount, plug fan, h=50 mm (demo)', 16.40, 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('AMM_G_65', 'Rubber anti-vibration mount h=65 mm (demo)', 11.30, 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('AMM_M_65', 'Spring anti-vibration mount h=65 mm (demo)', 16.10, 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('AMMZ_G_65', 'Rubber anti-vibration mount, plug fan, h=65 mm (demo)', 12.70, 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('AMMZ_M_65', 'Spring anti-vibration mount, plug fan, h=65 mm (demo)', 17.90, 'DEMO');
