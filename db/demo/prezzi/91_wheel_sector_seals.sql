-- Demo prices of the rotary wheel's purge sector and labyrinth seals (accessories 276 and 286 of
-- the demo catalogue); not the price list of any manufacturer.
INSERT INTO PREZZI (IDPREZZO, CODINTERNO, DESCRIZIONE, PREZZO, UM, PESO, VAL1, VAL2, CODARTICOLO, TIPODISTINTA, FORNITORE, TESTOEXTRA, IDSOTTOGRUPPO) VALUES (91001, 'DEMO-SETTORELAV', 'Settore di lavaggio ruota (demo)', 180, 'N', 1.0, 0, 0, 'DEMO-SETTORELAV', 0, '', '', 0);
INSERT INTO PREZZI (IDPREZZO, CODINTERNO, DESCRIZIONE, PREZZO, UM, PESO, VAL1, VAL2, CODARTICOLO, TIPODISTINTA, FORNITORE, TESTOEXTRA, IDSOTTOGRUPPO) VALUES (91002, 'DEMO-TENUTELAB', 'Tenute a labirinto ruota (demo)', 230, 'N', 0, 0, 0, 'DEMO-TENUTELAB', 0, '', '', 0);
