-- Demo price rows (not any manufacturer's prices): the zinc-magnesium sheet of the technical
-- compartment's closing (column FATTOREPESO: thickness in mm; PREZZO per m2).
INSERT INTO [COMPONENTI STRUTTURA] (IDCOMPONENTE, TIPOCOMP, CODICE, FATTOREPESO, TEMPO1, TEMPO3, LIMITE1, LIMITE2, PREZZO, DESCRIZIONE) VALUES (65, 21, 'LAMZM', 1.0, 6, 3, 800, 0, 22.0, 'Lamiera zinco-magnesio');
INSERT INTO [COMPONENTI STRUTTURA] (IDCOMPONENTE, TIPOCOMP, CODICE, FATTOREPESO, TEMPO1, TEMPO3, LIMITE1, LIMITE2, PREZZO, DESCRIZIONE) VALUES (66, 21, 'LAMZM1', 1.0, 8, 4, 1000, 0, 24.0, 'Lamiera zinco-magnesio (grandi taglie)');
