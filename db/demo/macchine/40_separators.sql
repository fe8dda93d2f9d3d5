-- Demo catalogue: droplet separators of the condensing-coil section (kind 2) whose size differs
-- from the inner face: a wide separator of size 22 and a low one of size 1.
INSERT INTO [SEPARATORI] (IDSEPARATORE, IDMACCHINA, SEZ, b, h, codice) VALUES (401, 22, 2, 3200, 1600, 'SEP22C');
INSERT INTO [SEPARATORI] (IDSEPARATORE, IDMACCHINA, SEZ, b, h, codice) VALUES (402, 1, 2, 700, 480, 'SEP01C');
