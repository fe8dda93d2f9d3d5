-- Demo catalogue: where the 3D export places the sheet-metal parts of some section kinds (demo
-- rows). POSX, POSY, POSZ are formulas of the section: mm from the lowest corner of its slot in
-- the module (along the unit, up, across); ORIZ and ROTX give the orientation of the part's flat
-- sheet (family and code: 0/1 the sheet upright across the unit, its thickness towards the
-- inlet; 1/6 the sheet flat on the floor), TIPO 2 a placed sheet-metal part.
INSERT INTO [assembly info] (IDASSEMBLY, idsezione, partname, reference, POSX, POSY, POSZ, ORIZ, ROTX, ROTY, ROTZ, PX, PY, PZ, TIPO) VALUES (1, 6, 'TELAIO SERRANDA', '1', '20', '0', '0', 0, 1, 0, 0, 0, 0, 0, 2);
INSERT INTO [assembly info] (IDASSEMBLY, idsezione, partname, reference, POSX, POSY, POSZ, ORIZ, ROTX, ROTY, ROTZ, PX, PY, PZ, TIPO) VALUES (2, 6, 'TELAIO SERRANDA', '2', '@LEN@-20', '0', '0', 0, 1, 0, 0, 0, 0, 0, 2);
INSERT INTO [assembly info] (IDASSEMBLY, idsezione, partname, reference, POSX, POSY, POSZ, ORIZ, ROTX, ROTY, ROTZ, PX, PY, PZ, TIPO) VALUES (3, 21, 'PIASTRA BASE MOTORE', '1', '100', '3', '50', 1, 6, 0, 0, 0, 0, 0, 2);
