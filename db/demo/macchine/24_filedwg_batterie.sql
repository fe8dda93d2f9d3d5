-- Demo catalogue: the blocks of the coils' production drawing in the demo component library
-- (share/cad/demo_componenti.dxf, made by tools/make_cad_library.cpp): the electric heater's
-- symbol and the coils' guide rails (under a heating coil, and under a cooling coil by the size
-- class width 40, 50 or 60 mm).
INSERT INTO FILEDWG (IDFILEDWG, CODICE, NOMEFILE, NOMEBLOCCO, LAYER) VALUES (1001, 'ELET', 'demo_componenti.dxf', 'ELET', 'int');
INSERT INTO FILEDWG (IDFILEDWG, CODICE, NOMEFILE, NOMEBLOCCO, LAYER) VALUES (1002, 'GUIDA_BATTERIA', 'demo_componenti.dxf', 'GUIDA_BATTERIA', 'int');
INSERT INTO FILEDWG (IDFILEDWG, CODICE, NOMEFILE, NOMEBLOCCO, LAYER) VALUES (1003, 'GUIDA_BAT_FR40', 'demo_componenti.dxf', 'GUIDA_BATTERIA_FR40', 'int');
INSERT INTO FILEDWG (IDFILEDWG, CODICE, NOMEFILE, NOMEBLOCCO, LAYER) VALUES (1004, 'GUIDA_BAT_FR50', 'demo_componenti.dxf', 'GUIDA_BATTERIA_FR50', 'int');
INSERT INTO FILEDWG (IDFILEDWG, CODICE, NOMEFILE, NOMEBLOCCO, LAYER) VALUES (1005, 'GUIDA_BAT_FR60', 'demo_componenti.dxf', 'GUIDA_BATTERIA_FR60', 'int');
