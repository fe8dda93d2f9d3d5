-- Demo data (invented for the demo archive): the prices of the fan section's options: the further
-- insulation per square metre it lines (ACC07PAN50 for the 50 mm panels of thickness codes 1 to 4,
-- ACC07 for the others) and the motor and execution options of the accessory grid.
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, UM, FORNITORE) VALUES ('ACC07PAN50', 'Further insulation of the fan section, 50 mm panels, per m2 (demo)', 14.50, 'MQ', 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, UM, FORNITORE) VALUES ('ACC07', 'Further insulation of the fan section, per m2 (demo)', 11.80, 'MQ', 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('ACC-TERMOCONT', 'Motor thermal contacts (demo)', 38.00, 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('ACC-VENTVERN', 'Epoxy painting of the fan (demo)', 145.00, 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('ACC-EBMMODBUS', 'Modbus link of the fan (demo)', 62.00, 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('ACC-SCHEDAMOD', 'Speed-control board of the fan (demo)', 118.00, 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('ACC-POTENZIOM', 'Speed potentiometer of the fan (demo)', 44.00, 'DEMO');
INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('ACC-GIUNTOVENT', 'Flexible joint at the fan outlet (demo)', 64.00, 'DEMO');
